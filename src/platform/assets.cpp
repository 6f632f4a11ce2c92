#include "platform/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "platform/log.h"

namespace Assets {
namespace {

const QString kPictures = ":/assets/pictures/";
const QString kSounds = ":/assets/sounds/";
const QString kTexts = ":/assets/text/";

QString SpriteFile(const Sprite& sprite) { return kPictures + sprite + ".svg"; }
QString ClipFile(const AudioClip& clip) { return kSounds + clip + ".wav"; }

QStringList List(const QString& kind, const QString& folder) {
  QStringList assets;
  for (const QString& file : QDir(kind + folder).entryList(QDir::Files, QDir::Name)) {
    assets.append(folder + "/" + file.section('.', 0, -2));
  }
  return assets;
}

// Reads no further than the opening tag: most pictures of a scene are laid out but never drawn.
QSizeF ReadViewBox(const Sprite& sprite) {
  QFile file(SpriteFile(sprite));
  QXmlStreamReader xml(&file);
  if (file.open(QIODevice::ReadOnly) && xml.readNextStartElement()) {
    const QStringList box = xml.attributes().value("viewBox").toString().split(' ');
    if (box.size() == 4) return {box[2].toDouble(), box[3].toDouble()};
  }
  Log::Error("There is no picture " + sprite);
  return {0, 0};
}

}  // namespace

void Open() {
  const QString archive = QCoreApplication::applicationDirPath() + "/cardroom.rcc";
  if (!QResource::registerResource(archive)) Log::Error("Cannot open " + archive);
}

std::optional<QString> Text(const QString& path) {
  QFile file(kTexts + path + ".txt");
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return QString::fromUtf8(file.readAll());
}

QList<Sprite> SpritesIn(const QString& folder) { return List(kPictures, folder); }
QList<AudioClip> ClipsIn(const QString& folder) { return List(kSounds, folder); }
bool HasSprite(const Sprite& sprite) { return QFile::exists(SpriteFile(sprite)); }
bool HasClip(const AudioClip& clip) { return QFile::exists(ClipFile(clip)); }
QUrl ClipUrl(const AudioClip& clip) { return QUrl("qrc" + ClipFile(clip)); }
QString NameOf(const QString& asset) { return asset.section('/', -1); }

QSizeF SizeOf(const Sprite& sprite) {
  // Pictures are also rasterised on the thread pool.
  static QMutex guard;
  static QHash<Sprite, QSizeF> sizes;
  const QMutexLocker locked(&guard);
  if (!sizes.contains(sprite)) sizes.insert(sprite, ReadViewBox(sprite));
  return sizes.value(sprite);
}

QImage Render(const Sprite& sprite, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (!SizeOf(sprite).isEmpty()) {
    QPainter painter(&image);
    QSvgRenderer(SpriteFile(sprite)).render(&painter);
  }
  return image;
}

}  // namespace Assets
