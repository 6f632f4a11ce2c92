#pragma once

#include "shell/web/www_located.h"

// For the texts whose Mongolian form is chosen in code and stands in no table.
inline QString InLanguage(const char* korean, const char* mongolian) {
  return WWWLocated::IsMongolian() ? mongolian : korean;
}
