#pragma once

#include "dragtable.h"

// The standard drag functions the models can fly with.
enum class DragFunction {
    // The smooth sphere: 81 points, Mach 0 to 4 in steps of 0.05.
    Sphere,
};

const DragTable &dragTable(DragFunction function);
