#pragma once

// The betting actions of the protocol. Every raise travels as _half, whatever its size.
enum class RaceAttrib { _check, _bbing, _ttadang, _quater, _half, _full, _call, _die, _small, _big, _allin };
