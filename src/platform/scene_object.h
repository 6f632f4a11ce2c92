#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <functional>

class QImage;
class QQmlComponent;
class QQuickItem;

// A picture among the assets, as "folder/name". Empty for none.
using Sprite = QString;

// A handle to a Qt Quick item or a 3D node. It knows when its object is gone; on an empty handle every change
// does nothing and every question gives an empty answer.
//
// Only objects with an `objectName` count as children and as steps of a path. Unnamed items are decoration
// and are looked through.
class SceneObject {
 public:
  SceneObject() = default;
  explicit SceneObject(QObject* object) : object_(object) {}

  QObject* Raw() const;
  QQuickItem* Item() const;
  explicit operator bool() const { return Raw() != nullptr; }
  bool operator==(const SceneObject& other) const { return Raw() == other.Raw(); }

  // ---- Life ----

  // Makes an object from a template, as the last child of `parent`. Its components are set up on return.
  static SceneObject Instantiate(QQmlComponent* pattern, const SceneObject& parent);
  // The object and all below it are gone at once; their memory is freed at the end of the frame.
  void Destroy() const;
  void DestroyChildren() const;

  // The object's own flag (`visible` in QML), whatever its ancestors' flags are.
  bool IsActive() const;
  bool IsActiveInHierarchy() const;
  void SetActive(bool active) const;

  // ---- Tree ----

  QString Name() const;
  void SetName(const QString& name) const;
  QString Path() const;
  SceneObject Parent() const;
  QList<SceneObject> Children() const;
  SceneObject Child(int index) const;
  int ChildCount() const;
  // The object at a path such as "Panel/Box/MoneyText", when there is one.
  SceneObject Find(const QString& path) const;
  // Like Find, for an object that the scene must have: a missing one is logged as an error.
  SceneObject operator[](const QString& path) const;
  // Everything below, depth first, decoration included.
  QList<SceneObject> Descendants() const;

  // Makes this the last child of `parent`, keeping its place on screen.
  void SetParent(const SceneObject& parent) const;
  void SetSiblingIndex(int index) const;

  template <class T>
  T* GetComponent() const {
    QObject* const object = Raw();
    return object ? object->findChild<T*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  }

  // ---- Place (items only) ----

  // From the anchor (by default the parent's centre) to the object's centre, y up. Once set, it is kept when
  // the parent is resized. An object that is placed this way has no QML anchors and stands in no layout.
  QPointF AnchoredPosition() const;
  void SetAnchoredPosition(QPointF position) const;
  // In fractions of the parent, y up. Where the two differ, the object stretches between them.
  void SetAnchors(QPointF min, QPointF max) const;
  // Where this object's centre lies as an anchored position inside `space`.
  QPointF PositionIn(const SceneObject& space) const;
  // Shifts the object from wherever anchors or a layout put it, y up.
  void SetOffset(QPointF offset) const;
  QSizeF Size() const;
  void SetSize(QSizeF size) const;
  QPointF Scale() const;
  void SetScale(qreal scale) const { SetScale(scale, scale); }
  void SetScale(qreal x, qreal y) const;
  // Degrees, counter-clockwise.
  qreal Rotation() const;
  void SetRotation(qreal degrees) const;

  // ---- Look ----

  QString Text() const { return Get<QString>("text"); }
  void SetText(const QString& text) const { Set("text", text); }
  Sprite GetSprite() const { return Get<QString>("sprite"); }
  void SetSprite(const Sprite& sprite) const { Set("sprite", sprite); }
  // Shows a downloaded picture in a Picture.
  void SetImage(const QImage& image) const;
  // A text's colour or a picture's tint.
  QColor Color() const { return Get<QColor>("color"); }
  void SetColor(const QColor& color) const { Set("color", color); }
  void SetOpacity(qreal opacity) const { Set("opacity", opacity); }
  // Adjusts the DropShadow that is declared inside this object.
  void SetShadow(qreal size, qreal distance) const;

  // ---- Controls ----

  bool IsButton() const;
  bool IsTextField() const;
  // The theme's RichLabel: its `text` holds the colour marks, and a child of its own shows them styled.
  bool IsRichLabel() const;
  bool IsInteractable() const { return Get<bool>("enabled"); }
  void SetInteractable(bool on) const { Set("enabled", on); }
  // Gives it the keyboard.
  void Focus() const;
  // Runs `handler` at a signal such as "moved()" while `context` lives. It replaces the handler that the same
  // context gave for that signal before.
  void On(const char* signal, QObject* context, std::function<void()> handler) const;
  void OnClick(QObject* context, std::function<void()> handler) const;

  // Any property by its QML name: "checked", "value", "currentIndex". Setting an unknown one is an error.
  bool Has(const char* property) const;
  void Set(const char* property, const QVariant& value) const;
  template <class T>
  T Get(const char* property) const {
    QObject* const object = Raw();
    return object ? object->property(property).value<T>() : T();
  }

  // Frees what Destroy has left. The stage calls it between frames.
  static void FreeDestroyed();

 private:
  QPointer<QObject> object_;
};
