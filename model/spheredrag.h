#pragma once

// Drag coefficient of a smooth sphere at a Mach number: the standard sphere
// drag function, interpolated linearly between its 81 tabulated points (Mach
// 0 to 4 in steps of 0.05). At or above Mach 4, and for a Mach that is not a
// number, the last coefficient; below Mach 0, the first.
double sphereDragCoefficient(double mach);
