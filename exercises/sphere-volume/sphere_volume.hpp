#pragma once

// Writes "volume: " and the volume of a sphere of radius `r`, r cubed times 4/3 pi, as one
// line to standard output. A negative radius gives a negative volume.
void sphereVolume(double r);
