#pragma once

// Exit statuses of vellaro-table.
inline constexpr int kTableDone = 0;
inline constexpr int kTableWriteFailed = 1; // a file or standard output could not be written
inline constexpr int kTableBookFailed = 1;  // the load book could not be read or written
inline constexpr int kTableRefused = 2;     // an option or value was refused; nothing was printed
