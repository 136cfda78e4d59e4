#pragma once

#include "dragtable.h"

// The standard drag functions the models can fly with.
enum class DragFunction {
    // The smooth sphere: 81 points, Mach 0 to 4 in steps of 0.05.
    Sphere,
    // The standard G1 projectile (flat base): 79 points, Mach 0 to 5.
    G1,
    // The standard G7 projectile (boat tail): 84 points, Mach 0 to 5.
    G7,
};

const DragTable &dragTable(DragFunction function);
