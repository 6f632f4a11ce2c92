#pragma once

class Driver;

// Short ways to a poker table of the local server, for tests and benchmarks. The user is signed in. Each
// throws DriverError when it does not get there.
namespace TableVisit {

// Shows the table scene for the main channel's GameSlot as it stands, and runs until the table has announced
// itself.
void OpenScene(Driver& driver);
// Joins with the largest buy-in, as an onlooker, passing by the lobby's windows.
void Enter(Driver& driver, int room);
// Clicks a free seat and runs until the user holds cards.
void TakeSeat(Driver& driver);
// Runs a frame. When the user is asked, clicks check or call; true if so.
bool PlayFrame(Driver& driver);

}  // namespace TableVisit
