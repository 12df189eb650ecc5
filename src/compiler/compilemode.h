#pragma once

// What a compile leads to when it succeeds. Every run goes back to CompileOnly when it ends,
// so a later compile from the menu never starts a transfer left over from this one.
enum CompileMode : int {
    CompileOnly = 1,
    CompileThenDownload = 2,
    CompileThenSimulator = 3,
};
