/*
 * Aborts when a reading goes wrong, so that the fuzzer keeps the input.
 */
#include <cstdlib>

#include "read_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (!ReadsAsEveryReceiverWould(QByteArrayView(bytes, static_cast<qsizetype>(size)))) std::abort();
  return 0;
}
