#pragma once

#include <QImage>

#include "platform/routine.h"

// Fetches the picture that a list on the web back end names, from `folder` under the web root. The picture is
// null when the fetch fails or the name would lead out of the folder.
Task<QImage> FetchWebPicture(QString folder, QString name, QString extension = {});
