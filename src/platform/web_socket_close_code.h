#pragma once

namespace Korvel {

// Why a connection ended, as its close frame says.
enum class WebSocketCloseCode {
  NotSet = 0,
  Normal = 1000,
  Away = 1001,
  ProtocolError = 1002,
  UnsupportedData = 1003,
  Undefined = 1004,
  NoStatus = 1005,
  Abnormal = 1006,
  InvalidData = 1007,
  PolicyViolation = 1008,
  TooBig = 1009,
  MandatoryExtension = 1010,
  ServerError = 1011,
  TlsHandshakeFailure = 1015,
};

namespace WebSocketHelpers {

// Undefined for a number that is no member.
constexpr WebSocketCloseCode ParseCloseCodeEnum(int closeCode) {
  using enum WebSocketCloseCode;
  const auto code = static_cast<WebSocketCloseCode>(closeCode);
  const bool known = code == NotSet || code == TlsHandshakeFailure || (code >= Normal && code <= ServerError);
  return known ? code : Undefined;
}

}  // namespace WebSocketHelpers
}  // namespace Korvel
