// Driver: finding, reading and calling.
#include <QMetaMethod>
#include <QQuickItem>

#include "driver/driver.h"
#include "platform/component.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "shell/packs/resource_pack.h"

namespace {

// Has to match the arguments spelled out in Invoke(). With more, passed.at() throws
// std::out_of_range instead of writing past the array.
constexpr int kMostArguments = 6;

// The object that a field holds: itself, or for a component its object.
SceneObject HeldBy(const Component& component, const QString& field) {
  const QVariant value = component.property(qUtf8Printable(field));
  if (!value.isValid())
    throw DriverError(QString("%1 has no field %2").arg(component.metaObject()->className(), field));
  auto* const held = value.value<QObject*>();
  const auto* const other = qobject_cast<Component*>(held);
  return other ? other->Object() : SceneObject(held);
}

// The arguments are a copy because convert() changes them in place: a number from JSON is a double
// and may have to become an int. `passed` only points into them, so they must stay alive and
// unchanged until the call is over.
QVariant Invoke(QObject& object, const QMetaMethod& method, QVariantList arguments) {
  std::array<QGenericArgument, kMostArguments> passed;
  for (int i = 0; i < arguments.size(); ++i) {
    if (!arguments[i].convert(method.parameterMetaType(i)))
      throw DriverError(QString("argument %1 has the wrong type").arg(i));
    passed.at(i) = QGenericArgument(arguments[i].typeName(), arguments[i].constData());
  }
  // Makes a value of the return type for the call to write into. A void method gets an empty
  // return argument, and the caller an invalid QVariant.
  QVariant result = method.returnType() == QMetaType::Void ? QVariant() : QVariant(method.returnMetaType());
  const QGenericReturnArgument returned(result.isValid() ? method.typeName() : nullptr,
                                        result.isValid() ? result.data() : nullptr);
  if (!method.invoke(&object, returned, passed[0], passed[1], passed[2], passed[3], passed[4], passed[5])) {
    throw DriverError("cannot call " + QString(method.methodSignature()));
  }
  return result;
}

void CollectTexts(QQuickItem& item, QList<Driver::ShownText>& texts) {
  // Leaves out the whole subtree, since children of a hidden or fully transparent item cannot be
  // seen either.
  if (!item.isVisible() || item.opacity() == 0) return;
  const SceneObject object(&item);
  // A RichLabel is listed with its colour marks, not with the styled text made of them.
  const bool isRich = object.IsRichLabel();
  if (isRich || item.inherits("QQuickText") || object.IsTextField()) {
    // Where there is a displayText it is what the user sees: for a password field the mask, not
    // the password.
    const auto text = object.Get<QString>(object.Has("displayText") ? "displayText" : "text");
    if (!text.isEmpty()) texts.append({object.Path(), text});
  }
  if (isRich) return;
  for (QQuickItem* child : item.childItems()) CollectTexts(*child, texts);
}

}  // namespace

Component& Driver::Find(const QString& className) const {
  const QMetaObject* const type = Settings::ComponentClass(className);
  if (!type) throw DriverError("there is no class " + className);
  // An active one first; a closed window can still be read.
  for (const Among among : {Among::Active, Among::All}) {
    for (Component* component : FindComponents<Component>(among)) {
      // cast() also accepts classes derived from the named one. With several matches the first one
      // found wins.
      if (type->cast(component)) return *component;
    }
  }
  throw DriverError("the scene has no " + className);
}

SceneObject Driver::Resolve(const QString& ref) const {
  const QString head = ref.section('/', 0, 0);
  // For "A.b/c/d" the head is "A.b", the class "A", the field "b" and the child path "c/d". A head
  // that is itself a known class name, dot included, is not split.
  const bool namesField = head.contains('.') && !Settings::ComponentClass(head);
  const SceneObject start =
      namesField ? HeldBy(Find(head.section('.', 0, -2)), head.section('.', -1)) : Find(head).Object();
  const SceneObject found = start.Find(ref.section('/', 1));
  if (!found) throw DriverError("there is no object " + ref);
  return found;
}

QVariant Driver::Call(const QString& operation, const QVariantList& arguments) {
  Component& component = Find(operation.section('.', 0, -2));
  // Find() falls back to inactive components, which is enough for reading but not for running an
  // operation.
  if (!component.IsActive()) throw DriverError("the component of " + operation + " is not active");
  const QMetaObject& type = *component.metaObject();
  // Goes backwards so that a derived class's methods come before those it inherits, and stops
  // before QObject's own, so deleteLater cannot be called this way. Overloads are told apart by
  // the number of arguments only; among equals the one declared last is taken.
  for (int i = type.methodCount() - 1; i >= QObject::staticMetaObject.methodCount(); --i) {
    const QMetaMethod method = type.method(i);
    if (method.name() == operation.section('.', -1).toUtf8() && method.parameterCount() == arguments.size()) {
      return Invoke(component, method, arguments);
    }
  }
  throw DriverError(
      QString("there is no operation %1 with %2 arguments").arg(operation).arg(arguments.size()));
}

QList<Driver::ShownText> Driver::Texts() const {
  QList<ShownText> texts;
  CollectTexts(*Stage::Instance().Root().Item(), texts);
  return texts;
}

QString Driver::SpriteName(const Sprite& sprite) {
  for (const ResourcePack& pack : ResourcePackManager::Instance()->package) {
    // The index counts from 0, so the fourth sprite of a pack ends in "/3". A sprite that is in
    // several packs is named after the first.
    if (pack.sprite.contains(sprite)) return QString("%1/%2").arg(pack.name).arg(pack.sprite.indexOf(sprite));
  }
  return sprite;
}
