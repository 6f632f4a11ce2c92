#pragma once

#include <QVector3D>
#include <memory>

#include "platform/component.h"

class Simulation;
struct SimulatedBox;

// Lets rigid bodies fall onto the plane y = 0, a frame of the clock at a time. It costs nothing while they
// sleep.
class PhysicsWorld : public Component, public SingleInstance<PhysicsWorld> {
  Q_OBJECT
  QML_ELEMENT

 public:
  FIELD(float, gravity, 70)
  // Nothing falls faster, so that thin bodies do not pass through each other between two steps.
  FIELD(float, topSpeed, 20)

  int BodyCount() const;
  bool IsAtRest() const;

 protected:
  void SetUp() override;
  void Update() override;

 private:
  friend class RigidBody;
  // Shared with the bodies, which may be destroyed after the world.
  std::shared_ptr<Simulation> simulation_;
};

// Makes its node a box that falls flat: it may spin but never tilts, so boxes stack. The box falls where the
// node's parent stood at the release, so a pile can be carried away while it is still settling.
class RigidBody : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  RigidBody();
  ~RigidBody() override;

  // The box at scale 1, centred on the node.
  FIELD(QVector3D, size, 1, 1, 1)

  // Hands the node to the physics at its present place and scale.
  void Release(QVector3D velocity = {});
  // Leaves the node where it is: it no longer moves, and nothing collides with it.
  void Freeze();
  bool IsKinematic() const { return !box_; }

 protected:
  void OnDestroy() override { Freeze(); }

 private:
  std::unique_ptr<SimulatedBox> box_;
};
