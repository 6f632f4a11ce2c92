#include "platform/picture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <atomic>
#include <cmath>
#include <future>

#include "platform/assets.h"
#include "platform/free_memory.h"
#include "platform/pool_task.h"
#include "platform/screen_canvas.h"

namespace {

constexpr qreal kLargestSide = 2048;

QImage Tinted(QImage image, QRgb tint) {
  if (tint == qRgb(255, 255, 255)) return image;
  for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.width() * image.height())) {
    pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                  qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
  }
  return image;
}

// Sizes go in steps of an eighth of an octave, so that a picture that grows is not rasterised every frame.
QSize RasterSize(QSizeF pixels) {
  const qreal side = std::max({pixels.width(), pixels.height(), 1.0});
  const qreal stepped = std::min(std::exp2(std::ceil(std::log2(side) * 8) / 8), kLargestSide);
  return (pixels * (stepped / side)).toSize().expandedTo({1, 1});
}

// Pictures that look the same share a texture, which lives as long as one of them shows it.
QHash<QString, std::weak_ptr<QSGTexture>> textures;

// A picture rasterised for the frame being prepared, by whichever thread comes to it first.
class Raster {
 public:
  Raster(const Sprite& sprite, QSize pixels)
      : job_([sprite, pixels] { return Assets::Render(sprite, pixels); }),
        image_(job_.get_future().share()) {}

  void Run() {
    if (!claimed_.test_and_set()) job_();
  }
  // A raster that nobody has begun is then never made.
  void Drop() { claimed_.test_and_set(); }
  QImage Take() {
    Run();
    return image_.get();
  }

 private:
  std::atomic_flag claimed_;
  std::packaged_task<QImage()> job_;
  std::shared_future<QImage> image_;
};

// Those under way, by look. What a frame did not take is dropped after it.
QHash<QString, std::shared_ptr<Raster>> rasterising;

bool HasTexture(const QString& look) { return !textures.value(look).expired(); }

template <class Make>
std::shared_ptr<QSGTexture> SharedTexture(const QString& look, Make make) {
  std::shared_ptr<QSGTexture> texture = textures.value(look).lock();
  if (!texture) {
    textures.removeIf([](const auto& entry) { return entry.value().expired(); });
    texture.reset(make());
    textures.insert(look, texture);
  }
  return texture;
}

// Two threads and the main one: each thread that allocates keeps memory of its own, and a few large pictures
// take most of the time.
struct Rasterisers : QThreadPool {
  Rasterisers() { setMaxThreadCount(2); }
  ~Rasterisers() override { Drain(); }

  // Drops what is queued and finishes what runs: the application's fonts and paint engines go first thing
  // when it is taken down.
  void Drain() {
    clear();
    waitForDone();
  }
};
Q_GLOBAL_STATIC(Rasterisers, rasterisers)

std::shared_ptr<Raster> RasteriseAside(const Sprite& sprite, QSize pixels) {
  auto raster = std::make_shared<Raster>(sprite, pixels);
  static QPointer<QCoreApplication> drainedBy;
  if (drainedBy != QCoreApplication::instance()) {
    qAddPostRoutine([] { rasterisers->Drain(); });
    drainedBy = QCoreApplication::instance();
  }
  StartOnPool(*rasterisers, [raster] { raster->Run(); });
  return raster;
}

// The opacity node carries the tint's alpha.
struct PictureNode : QSGOpacityNode {
  explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {
    image->setFiltering(QSGTexture::Linear);
  }

  void Show(std::shared_ptr<QSGTexture> next) {
    image->setTexture(next.get());
    if (!image->parent()) appendChildNode(image);
    texture = std::move(next);
  }

  QSGImageNode* image;
  std::shared_ptr<QSGTexture> texture;
};

}  // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &Picture::spriteChanged, this, &Picture::TakeSprite);
  connect(this, &Picture::colorChanged, this, &Picture::Refresh);
  connect(this, &Picture::fillModeChanged, this, &Picture::Refresh);
  connect(this, &Picture::detailChanged, this, &Picture::Refresh);
}

void Picture::Refresh() {
  update();
  if (window()) polish();
}

void Picture::TakeSprite() {
  image_ = {};
  SetNaturalSize(sprite.isEmpty() ? QSizeF(0, 0) : Assets::SizeOf(sprite));
}

void Picture::SetImage(const QImage& image) {
  set_sprite({});
  image_ = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  SetNaturalSize(image.size());
}

void Picture::SetNaturalSize(QSizeF size) {
  naturalSize_ = size;
  setImplicitSize(size.width(), size.height());
  Refresh();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) Refresh();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged ||
      change == ItemSceneChange)
    Refresh();
}

QSizeF Picture::DrawnSize() const {
  if (fillMode == Stretch) return size();
  return naturalSize_.scaled(size(), fillMode == Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
}

qreal Picture::PixelsPerUnit() const {
  // Never less than the canvas's scale: a picture that pops up is first drawn while it is still small.
  const qreal shown = QLineF(mapToScene({0, 0}), mapToScene({0, 1})).length();
  return std::max(shown, ScreenCanvas::ScaleAround(*this) * detail) * window()->effectiveDevicePixelRatio();
}

bool Picture::IsShown() const { return isVisible() && !naturalSize_.isEmpty() && !size().isEmpty(); }

QSize Picture::Pixels() const {
  return image_.isNull() ? RasterSize(DrawnSize() * PixelsPerUnit() * resolution) : image_.size();
}

QString Picture::Look(QSize pixels) const {
  const QString source = image_.isNull() ? sprite : QString::number(image_.cacheKey());
  return QString("%1 %2x%3 %4").arg(source).arg(pixels.width()).arg(pixels.height()).arg(color.rgb());
}

void Picture::updatePolish() {
  if (!IsShown() || !image_.isNull()) return;
  const QSize pixels = Pixels();
  const QString look = Look(pixels);
  if (HasTexture(look) || rasterising.contains(look)) return;
  if (rasterising.isEmpty()) {
    connect(
        window(), &QQuickWindow::afterSynchronizing, window(),
        [] {
          for (const std::shared_ptr<Raster>& raster : std::as_const(rasterising)) raster->Drop();
          rasterising.clear();
          // Each raster thread's allocator would otherwise keep what the largest picture needed.
          GiveBackFreeMemory();
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  }
  rasterising.insert(look, RasteriseAside(sprite, pixels));
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!IsShown()) {
    delete old;
    return nullptr;
  }

  const QSizeF drawn = DrawnSize();
  const QSize pixels = Pixels();
  const QString look = Look(pixels);

  auto* const node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  node->Show(SharedTexture(look, [&] {
    const std::shared_ptr<Raster> aside = rasterising.take(look);
    const QImage raster = !image_.isNull() ? image_ : aside ? aside->Take() : Assets::Render(sprite, pixels);
    return window()->createTextureFromImage(Tinted(raster, color.rgb()));
  }));
  node->setOpacity(color.alphaF());

  QRectF whole({0, 0}, drawn);
  whole.moveCenter(boundingRect().center());
  const QRectF inView = whole & boundingRect();
  const QTransform toPixels =
      QTransform::fromTranslate(-whole.x(), -whole.y()) *
      QTransform::fromScale(pixels.width() / drawn.width(), pixels.height() / drawn.height());
  node->image->setRect(inView);
  node->image->setSourceRect(toPixels.mapRect(inView));
  return node;
}
