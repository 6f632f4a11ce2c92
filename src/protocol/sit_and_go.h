#pragma once

// The sit-and-go messages. They lie outside the catalogue, so they have no records and are built and read by
// hand.
struct SitGoProtocol {
  enum Id {
    PT_ENTER_LOBBY = 1100,
    PT_LEAVE_LOBBY = 1101,
    PT_REQ_ROOMINFO = 1102,
    PT_SEND_ROOMINFO = 1103,     // "data": the list
    PT_JOIN_ROOM = 1104,         // "room_num": the game's place in the list
    PT_JOIN_ROOM_RESULT = 1105,  // "result": the seat, or a refusal
    PT_JOIN_ROOM_DONE = 1107,    // "room_num"; the table has loaded
  };

  enum Refusal { kCannotEnter = -1, kTooPoor = -2, kUnderWay = -3 };
};
