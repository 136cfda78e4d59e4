#pragma once

// Opens /dev/null onto each of descriptors 0 to 2 that is closed, before
// anything else can take its number: Qt opens a descriptor of its own at once,
// and output meant for the user would otherwise go into it. Each is opened
// the other way round from its use (standard input for writing, standard
// output and error for reading), so that using it still fails with "Bad file
// descriptor", the true reason, as the closed one would have.
void holdStandardDescriptors();
