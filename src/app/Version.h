#pragma once

// The program's version, as the About window and --version show it.
namespace Version {
inline constexpr const char* Text = MNEMORA_VERSION;
}
