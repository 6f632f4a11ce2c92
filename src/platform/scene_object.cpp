// SceneObject: life and tree.
#include "platform/scene_object.h"

#include <QtQml/private/qqmldata_p.h>
#include <QtQuick/private/qquickitem_p.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuick3DObject>
#include <QSet>
#include <span>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/stage.h"

namespace {

// Destroyed in this frame but not freed yet, since their own code may still be running.
QSet<const QObject*> gone;
// Guarded pointers, since an object may already have been deleted along with its owner when its
// turn comes.
QList<QPointer<QObject>> toFree;

QObject* ParentOf(QObject* object) {
  if (auto* item = qobject_cast<QQuickItem*>(object)) return item->parentItem();
  auto* node = qobject_cast<QQuick3DObject*>(object);
  return node && node->parentItem() ? node->parentItem() : object->parent();
}

// Besides its child items, a 3D viewport yields its scene, so that walks cross from items into
// nodes. An object of neither kind, or null, has no children here.
template <class Visit>
void ForEachChild(QObject* object, Visit visit) {
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) visit(child);
    if (item->inherits("QQuick3DViewport")) visit(item->property("scene").value<QObject*>());
  } else if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
    for (QQuick3DObject* child : node->childItems()) visit(child);
  }
}

// Stops at the first named object on each branch. An unnamed row that holds "A" and "B" thus
// contributes both of them and not itself.
void CollectNamed(QObject* object, QList<SceneObject>& found) {
  ForEachChild(object, [&](QObject* child) {
    if (child->objectName().isEmpty()) {
      CollectNamed(child, found);
    } else {
      found.emplaceBack(child);
    }
  });
}

void CollectAll(QObject* object, QList<SceneObject>& found) {
  ForEachChild(object, [&](QObject* child) {
    found.emplaceBack(child);
    CollectAll(child, found);
  });
}

// Of siblings with one name, the first that holds the rest of the path counts.
QObject* FindNamed(QObject* object, std::span<const QStringView> path) {
  // Reached when all names are matched. An empty path therefore finds the starting object itself.
  if (path.empty()) return object;
  QObject* found = nullptr;
  ForEachChild(object, [&](QObject* child) {
    // ForEachChild cannot be cut short, so the remaining children are passed over here.
    if (found) return;
    const QString childName = child->objectName();
    if (childName.isEmpty()) {
      // The path goes on whole, because an unnamed child is no step of it.
      found = FindNamed(child, path);
    } else if (childName == path.front()) {
      found = FindNamed(child, path.subspan(1));
    }
  });
  return found;
}

void ShowUnder(QObject* object, QObject* parent) {
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    item->setParentItem(qobject_cast<QQuickItem*>(parent));
  } else if (auto* node = qobject_cast<QQuick3DObject*>(object)) {
    node->setParentItem(qobject_cast<QQuick3DObject*>(parent));
  }
}

}  // namespace

// The other methods reach the object through this, so a destroyed one counts as missing for them
// at once, although its memory stays until FreeDestroyed.
QObject* SceneObject::Raw() const { return gone.contains(object_.data()) ? nullptr : object_.data(); }

QQuickItem* SceneObject::Item() const { return qobject_cast<QQuickItem*>(Raw()); }

SceneObject SceneObject::Instantiate(QQmlComponent* pattern, const SceneObject& parent) {
  if (!pattern || !parent) return {};
  QQmlContext* const context = pattern->creationContext();
  // Creation is split in two so that the object has its parent before completeCreate evaluates its
  // bindings, which may refer to that parent.
  QObject* const object = pattern->beginCreate(context ? context : Stage::Instance().Engine().rootContext());
  if (!object) {
    Log::Error(pattern->errorString());
    return {};
  }
  // The QObject parent owns the object; ShowUnder sets the visual parent, which is what the tree
  // walks follow.
  object->setParent(parent.Raw());
  ShowUnder(object, parent.Raw());
  pattern->completeCreate();

  const SceneObject made(object);
  Component::SetUpNew();
  emit Stage::Instance().instantiated(QList{made} + made.Descendants());
  return made;
}

void SceneObject::Destroy() const {
  QObject* const object = Raw();
  if (!object) return;

  // Listed before anything changes, and all components are retired before any object is marked as
  // gone, so that each can still reach the rest of the subtree while it retires.
  const QList<SceneObject> subtree = Descendants() << *this;
  for (const SceneObject& member : subtree) {
    for (Component* component : Component::On(member)) component->Retire();
  }
  for (const SceneObject& member : subtree) {
    // Retiring a component may itself have destroyed a member.
    if (!member) continue;
    // Silences its bindings, which would otherwise run into the parts that are being taken away.
    QQmlData::setQueuedForDeletion(member.Raw());
    gone.insert(member.Raw());
  }
  ShowUnder(object, nullptr);
  // Only the top is queued, since deleting it deletes the objects that it owns.
  toFree.append(object);
}

void SceneObject::DestroyChildren() const {
  for (const SceneObject& child : Children()) child.Destroy();
}

// Each entry leaves the list before its deletion, so a destructor may queue more and the loop
// takes those too. The set is cleared last: a leftover address could be given to a new object,
// which would then seem destroyed.
void SceneObject::FreeDestroyed() {
  while (!toFree.isEmpty()) delete toFree.takeLast().data();
  gone.clear();
}

bool SceneObject::IsActive() const {
  // An item's public visible flag already includes its ancestors; this private one is its own
  // alone.
  if (QQuickItem* item = Item()) return QQuickItemPrivate::get(item)->explicitVisible;
  return Raw() && (!Has("visible") || Get<bool>("visible"));
}

bool SceneObject::IsActiveInHierarchy() const {
  if (QQuickItem* item = Item()) return item->isVisible();
  if (!IsActive()) return false;
  // Climbs through unnamed objects too, unlike Parent(), because a hidden one in between hides
  // this object as well. Once an item is reached, its isVisible() answers for the rest.
  const SceneObject parent(ParentOf(Raw()));
  return !parent || parent.IsActiveInHierarchy();
}

void SceneObject::SetActive(bool active) const {
  if (QQuickItem* item = Item()) return item->setVisible(active);
  if (!Raw() || IsActive() == active) return;

  // Unlike an item, a node does not tell its descendants.
  Set("visible", active);
  for (const SceneObject& member : Descendants() + QList{*this}) {
    for (Component* component : Component::On(member)) component->RefreshActive();
  }
}

QString SceneObject::Name() const { return Raw() ? Raw()->objectName() : QString(); }

void SceneObject::SetName(const QString& name) const {
  if (Raw()) Raw()->setObjectName(name);
}

QString SceneObject::Path() const {
  QStringList names;
  // Only the starting object can be unnamed, since Parent() skips such objects.
  for (SceneObject step = *this; step; step = step.Parent()) {
    if (!step.Name().isEmpty()) names.prepend(step.Name());
  }
  return names.join('/');
}

SceneObject SceneObject::Parent() const {
  QObject* parent = Raw() ? ParentOf(Raw()) : nullptr;
  while (parent && parent->objectName().isEmpty()) parent = ParentOf(parent);
  return SceneObject(parent);
}

QList<SceneObject> SceneObject::Children() const {
  QList<SceneObject> children;
  CollectNamed(Raw(), children);
  return children;
}

// An index out of range gives an empty handle.
SceneObject SceneObject::Child(int index) const { return Children().value(index); }

int SceneObject::ChildCount() const { return static_cast<int>(Children().size()); }

SceneObject SceneObject::Find(const QString& path) const {
  const QList<QStringView> names = QStringView(path).split('/', Qt::SkipEmptyParts);
  return SceneObject(FindNamed(Raw(), names));
}

SceneObject SceneObject::operator[](const QString& path) const {
  const SceneObject found = Find(path);
  // Silent on an empty handle, so in a chain such as a["x"]["y"] only the first missing step is
  // logged.
  if (Raw() && !found) Log::Error(QString("\"%1\" has no object \"%2\"").arg(Path(), path));
  return found;
}

QList<SceneObject> SceneObject::Descendants() const {
  QList<SceneObject> descendants;
  CollectAll(Raw(), descendants);
  return descendants;
}

void SceneObject::SetParent(const SceneObject& parent) const {
  if (!Raw() || !parent) return;
  // Measured before the move, while the object still stands under its old parent.
  const QPointF place = PositionIn(parent);
  const bool sameParent = ParentOf(Raw()) == parent.Raw();
  Raw()->setParent(parent.Raw());
  ShowUnder(Raw(), parent.Raw());
  if (sameParent) {
    // Setting the same parent again does not change the order, so the object is moved last by
    // hand. With A, B and C, moving A gives index 2; the others are B and C, so A goes after C.
    SetSiblingIndex(parent.ChildCount() - 1);
  } else if (Item() && !QQuickItemPrivate::get(Item())->_anchors) {
    SetAnchoredPosition(place);
  }
}

// The index counts the named siblings without this item. A negative one puts it first and one past
// the end puts it last: among A, B and C, index 0 for C gives C, A, B.
void SceneObject::SetSiblingIndex(int index) const {
  QQuickItem* const item = Item();
  if (!item || !item->parentItem()) return;
  QList<QQuickItem*> others = item->parentItem()->childItems();
  others.removeIf([&](const QQuickItem* other) { return other == item || other->objectName().isEmpty(); });
  if (others.isEmpty()) return;
  if (index < others.size()) {
    item->stackBefore(others[std::max(index, 0)]);
  } else {
    item->stackAfter(others.last());
  }
}
