#include <cstdlib>

#include "check_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (!SurvivesRecoding(QByteArrayView(bytes, static_cast<qsizetype>(size)))) std::abort();
  return 0;
}
