#pragma once

#include <random>

// The one random source. A seed repeats a run.
namespace Random {

std::mt19937& Generator();
void Seed(unsigned seed);

// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Random
