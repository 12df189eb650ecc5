#pragma once

// The two kinds of scene the screen list's commands make, copy, open and delete; their
// values are the scenes' own kind codes (VtlDrawScene::nSceneKind).
enum class SceneKind { Screen = 0, Window = 1 };
