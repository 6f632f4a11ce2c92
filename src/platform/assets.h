#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "platform/scene_object.h"

// A sound among the assets, as "folder/name". Empty for none.
using AudioClip = QString;

// What is shipped with the application: the files of assets/, reached without their extensions.
namespace Assets {

// Maps the archive that lies beside the program.
void Open();

// The text resource at a path such as "Language/cs".
std::optional<QString> Text(const QString& path);

// Sorted by name.
QList<Sprite> SpritesIn(const QString& folder);
QList<AudioClip> ClipsIn(const QString& folder);
bool HasSprite(const Sprite& sprite);
bool HasClip(const AudioClip& clip);
QUrl ClipUrl(const AudioClip& clip);
// "name" of "folder/name".
QString NameOf(const QString& asset);

// The size that the picture was drawn for. A missing picture is logged as an error and has none.
QSizeF SizeOf(const Sprite& sprite);
// The picture stretched to `size` pixels. Safe on any thread.
QImage Render(const Sprite& sprite, QSize size);

}  // namespace Assets
