#pragma once
// What the Edit menu calls each step ("Undo Bubbles", "Redo Clear"): a press
// on the canvas is named by the effect or stamp it draws with, the rest by
// the control or menu item that began it.
#include <cstdint>

const char *pressStepName(std::int16_t drawMode);

inline constexpr const char *kSwatchStep = "Background Colour";
inline constexpr const char *kClearStep = "Clear";
inline constexpr const char *kOpenStep = "Open Picture";
inline constexpr const char *kBookStep = "Picture from Book";
