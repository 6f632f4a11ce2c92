#pragma once

// A program, from the start of its process until its window has shown a frame.
struct Launch {
  double seconds = 0;
  double processorSeconds = 0;
  double peakMegabytes = 0;
};

struct Launches {
  Launch bare;
  Launch client;
};

// Starts the bare window and the real client in turns, and gives the medians. Throws std::runtime_error.
Launches MeasureLaunches(int rounds);
