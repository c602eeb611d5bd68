#pragma once
// Numbers the window layer raises besides the runtime's shared ones (platform/runtime/error.h).
namespace forms::err {

inline constexpr int ListIndexOutOfRange = 381;  // List(i), Selected(i), ItemData(i)
inline constexpr int TextNotInList = 383;        // Text of a drop-down-list combo set to an unlisted text
inline constexpr int FormAlreadyShown = 400;     // modal Show of a window already shown
inline constexpr int InvalidPicture = 481;       // LoadPicture of a file that is no BMP or ICO

}  // namespace forms::err
