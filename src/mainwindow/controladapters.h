#pragma once

class TextControlAccess;

// The controls' texts for the text list, reached through the groups' own text operations.
namespace ControlAdapters {
const TextControlAccess &groupTexts();
}
