// SceneObject: properties, pictures and controls.
#include <QQuickItem>

#include "platform/log.h"
#include "platform/picture.h"
#include "platform/scene_object.h"

namespace {

// Carries a signal that is known only by name to a function.
class Relay : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Empties itself when the context is deleted; from then on Run does nothing.
  QPointer<QObject> context;
  std::function<void()> handler;

 public slots:
  void Run() const {
    // A copy, since the handler may replace itself.
    if (context) Log::Contain(context->metaObject()->className(), std::function(handler));
  }
};

}  // namespace

bool SceneObject::Has(const char* property) const {
  return Raw() && Raw()->metaObject()->indexOfProperty(property) >= 0;
}

void SceneObject::Set(const char* property, const QVariant& value) const {
  if (!Raw()) return;
  const QMetaObject* const type = Raw()->metaObject();
  // An unknown name has the index -1, which yields an invalid property whose write fails. Unknown
  // and unwritable properties thus end in the same error.
  if (!type->property(type->indexOfProperty(property)).write(Raw(), value)) {
    Log::Error(QString("Cannot set \"%1\" of \"%2\"").arg(property, Path()));
  }
}

void SceneObject::SetImage(const QImage& image) const {
  if (auto* picture = qobject_cast<Picture*>(Raw())) picture->SetImage(image);
}

void SceneObject::SetShadow(qreal size, qreal distance) const {
  for (const SceneObject& part : Descendants()) {
    // Only the first descendant with this property is adjusted, nested ones included.
    if (!part.Has("shadowSize")) continue;
    part.Set("shadowSize", size);
    part.Set("shadowDistance", distance);
    return;
  }
}

bool SceneObject::IsButton() const { return Raw() && Raw()->inherits("QQuickAbstractButton"); }

bool SceneObject::IsTextField() const {
  return Raw() && (Raw()->inherits("QQuickTextInput") || Raw()->inherits("QQuickTextEdit"));
}

bool SceneObject::IsRichLabel() const {
  // A type declared in QML is known by its name, followed by a suffix of the engine's.
  return Raw() && QByteArray(Raw()->metaObject()->className()).startsWith("RichLabel");
}

void SceneObject::Focus() const {
  if (QQuickItem* item = Item()) item->forceActiveFocus();
}

// A relay is a child of the sending object and bears the signal as its object name, which is how a
// later call finds it. Changing its handler leaves the connection as it is.
void SceneObject::On(const char* signal, QObject* context, std::function<void()> handler) const {
  if (!Raw()) return;
  for (Relay* relay : Raw()->findChildren<Relay*>(signal, Qt::FindDirectChildrenOnly)) {
    // Another living context keeps its relay, so several can listen to one signal. A relay whose
    // context has been deleted is taken over.
    if (relay->context && relay->context != context) continue;
    relay->context = context;
    relay->handler = std::move(handler);
    return;
  }

  const QMetaObject* const type = Raw()->metaObject();
  // The lookup needs the full signature, "clicked()" and not "clicked". A failed one gives an
  // invalid method.
  const QMetaMethod source = type->method(type->indexOfSignal(signal));
  if (!source.isValid()) return Log::Error(QString("\"%1\" has no signal %2").arg(Path(), signal));
  auto* const relay = new Relay(Raw());
  relay->setObjectName(signal);
  relay->context = context;
  relay->handler = std::move(handler);
  // The slot is given by its index: Run must stay the first method that Relay declares, or another
  // one would be called.
  QObject::connect(Raw(), source, relay,
                   Relay::staticMetaObject.method(Relay::staticMetaObject.methodOffset()));
}

void SceneObject::OnClick(QObject* context, std::function<void()> handler) const {
  On("clicked()", context, std::move(handler));
}

#include "scene_object_controls.moc"
