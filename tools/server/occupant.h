#pragma once

#include <stdexcept>
#include <string>

namespace server {

// The player in a seat that the caller knows to be taken. An empty one is a fault of the server's own.
auto& Occupant(auto& seats, int seat) {
  auto& player = seats.at(seat);
  if (!player) throw std::logic_error("seat " + std::to_string(seat) + " is empty");
  return *player;
}

}  // namespace server
