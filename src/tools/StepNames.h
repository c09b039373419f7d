#pragma once
// What the Edit menu calls each step ("Undo Bubbles", "Redo Clear"): a press
// on the canvas is named by the effect or stamp it draws with, the rest by
// the control or menu item that began it. The names are English source texts
// of the "Steps" catalogue context: the menu translates them as it shows them.
#include <QtGlobal>
#include <cstdint>

const char *pressStepName(std::int16_t drawMode);

inline constexpr const char *kSwatchStep = QT_TRANSLATE_NOOP("Steps", "Background Colour");
inline constexpr const char *kClearStep = QT_TRANSLATE_NOOP("Steps", "Clear");
inline constexpr const char *kOpenStep = QT_TRANSLATE_NOOP("Steps", "Open Picture");
inline constexpr const char *kBookStep = QT_TRANSLATE_NOOP("Steps", "Picture from Book");
