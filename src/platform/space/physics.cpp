/*
 * Lets boxes fall onto a floor and come to rest. PhysicsWorld::SetUp creates the Simulation,
 * RigidBody::Release puts a body into it, and Freeze takes the body out. Update advances the
 * bodies in fixed steps and then copies their places to the nodes; once all of them sleep it does
 * nothing until another is released. Each SimulatedBox shares ownership of the Simulation, so it
 * can still leave it after the PhysicsWorld is gone.
 */
#include "platform/space/physics.h"

#include <btBulletDynamicsCommon.h>

#include "platform/space/space_object.h"

namespace {

constexpr float kStepSeconds = 1.0f / 120;
constexpr float kFriction = 0.9f;
// The share of its sideways speed that a body keeps from one step to the next.
constexpr float kGlide = 0.94f;
// Bullet keeps 1 - 0.98 of the spin over a second, so 2 percent is left after one.
constexpr float kAngularDamping = 0.98f;
constexpr float kSleepSpeed = 0.6f;
constexpr float kSleepAfterSeconds = 0.2f;
constexpr int kPoolSize = 256;

btVector3 ToBullet(QVector3D vector) { return {vector.x(), vector.y(), vector.z()}; }
QVector3D ToQt(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

// Bullet's own pools take megabytes; beyond these it uses the heap.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

}  // namespace

class Simulation {
 public:
  explicit Simulation(float gravity) {
    gDeactivationTime = kSleepAfterSeconds;
    world.setGravity({0, -gravity, 0});
    world.setForceUpdateAllAabbs(false);
    floor_.setCollisionShape(&floorShape_);
    // The centre of the floor lies 5 below zero, which puts its top face at height 0.
    floor_.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), {0, -floorShape_.getHalfExtentsWithMargin().y(), 0}));
    floor_.setFriction(kFriction);
    floor_.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&floor_, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
  }

 private:
  // Declared before world, which keeps pointers to these members: they are built before it and
  // destroyed after it.
  btDefaultCollisionConfiguration configuration_{SmallPools()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // A box rather than a plane: two boxes find all their points of contact in one step.
  btBoxShape floorShape_{{100, 5, 100}};
  btCollisionObject floor_;

 public:
  btDiscreteDynamicsWorld world{&dispatcher_, &broadphase_, &solver_, &configuration_};
  std::vector<SimulatedBox*> boxes;
  float unsimulatedSeconds = 0;
};

// A body for as long as it is in the simulation.
struct SimulatedBox {
  // Bullet takes half extents, so a size of 2x1x2 becomes 1x0.5x1. The world keeps the address of
  // body, and boxes that of this object, so neither may move in memory.
  SimulatedBox(std::shared_ptr<Simulation> home, const SpaceObject& object, QVector3D size)
      : simulation(std::move(home)),
        node(object),
        parentPosition(node.Position() - node.LocalPosition()),
        shape(ToBullet(size / 2)),
        body(1, nullptr, &shape, InertiaOf(shape)) {
    const QQuaternion turn = node.LocalOrientation();
    body.setCenterOfMassTransform(
        btTransform({turn.x(), turn.y(), turn.z(), turn.scalar()}, ToBullet(node.Position())));
    body.setFriction(kFriction);
    body.setDamping(0, kAngularDamping);
    // Contacts can turn a box about the vertical axis only, so none tips over.
    body.setAngularFactor({0, 1, 0});
    body.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    simulation->world.addRigidBody(&body);
    simulation->boxes.push_back(this);
  }

  ~SimulatedBox() {
    simulation->world.removeRigidBody(&body);
    std::erase(simulation->boxes, this);
  }

  static btVector3 InertiaOf(const btBoxShape& shape) {
    btVector3 inertia;
    shape.calculateLocalInertia(1, inertia);
    return inertia;
  }

  // Called after each step. Keeping 0.94 per step leaves about 48 percent of the sideways speed
  // after 12 steps, a tenth of a second. Falling is capped at topSpeed; rising is not.
  void MeetAir(float topSpeed) {
    const btVector3 velocity = body.getLinearVelocity();
    body.setLinearVelocity({velocity.x() * kGlide, std::max(velocity.y(), -topSpeed), velocity.z() * kGlide});
  }

  // With a parentPosition of (2, 0, 0), a body at (3, 1, 0) puts the node at (1, 1, 0). That
  // offset is taken once, at release, so the parent has to stay put meanwhile.
  void MoveNode() const {
    const btQuaternion turn = body.getOrientation();
    node.SetLocalPosition(ToQt(body.getCenterOfMassPosition()) - parentPosition);
    node.SetLocalOrientation({turn.w(), turn.x(), turn.y(), turn.z()});
  }

  std::shared_ptr<Simulation> simulation;
  SpaceObject node;
  QVector3D parentPosition;
  btBoxShape shape;
  btRigidBody body;
};

void PhysicsWorld::SetUp() {
  RegisterInstance();
  simulation_ = std::make_shared<Simulation>(gravity);
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(simulation_->boxes.size()); }

bool PhysicsWorld::IsAtRest() const {
  return std::ranges::none_of(simulation_->boxes,
                              [](const SimulatedBox* box) { return box->body.isActive(); });
}

void PhysicsWorld::Update() {
  if (IsAtRest()) return;
  // Slow frames take more steps: bodies must keep up with the clock, by which their owners freeze them.
  simulation_->unsimulatedSeconds += DeltaTime();
  // A frame of 0.02 seconds makes two steps and carries about 0.0033 over to the next frame.
  for (; simulation_->unsimulatedSeconds >= kStepSeconds; simulation_->unsimulatedSeconds -= kStepSeconds) {
    // With zero substeps Bullet takes the given time as one single step.
    simulation_->world.stepSimulation(kStepSeconds, 0);
    for (SimulatedBox* box : simulation_->boxes) box->MeetAir(topSpeed);
  }
  for (const SimulatedBox* box : simulation_->boxes) box->MoveNode();
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

// An earlier body leaves only after the new one is in, but no step runs between the two. Without a
// world nothing changes.
void RigidBody::Release(QVector3D velocity) {
  const PhysicsWorld* const world = PhysicsWorld::Instance();
  if (!world) return;
  box_ =
      std::make_unique<SimulatedBox>(world->simulation_, Object(), size * Object().Get<QVector3D>("scale"));
  box_->body.setLinearVelocity(ToBullet(velocity));
}

// The node stays where the last Update put it.
void RigidBody::Freeze() { box_.reset(); }
