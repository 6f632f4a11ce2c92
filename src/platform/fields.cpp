/*
 * Turns lists of scene objects into variants of raw QObject pointers and back, in order; a variant
 * without a QObject gives an entry made from null.
 */
#include "platform/fields.h"

QVariantList ToVariants(const QList<SceneObject>& objects) {
  QVariantList variants;
  for (const SceneObject& object : objects) variants.append(QVariant::fromValue(object.Raw()));
  return variants;
}

QList<SceneObject> ToSceneObjects(const QVariantList& variants) {
  QList<SceneObject> objects;
  for (const QVariant& variant : variants) objects.emplaceBack(variant.value<QObject*>());
  return objects;
}
