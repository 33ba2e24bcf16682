#pragma once

#include <string>

namespace engine {

/// A system library opened when it is first needed rather than when the program starts, for what only some runs use:
/// each library linked in, with all that it needs in turn, makes every start slower. Like a linked one, it stays open
/// until the program ends, since a thread left running may still be in it then.
class SharedLibrary {
public:
    /// By its file name, as "libcurl.so.4".
    explicit SharedLibrary(const std::string& file);

    /// The function of that name, from the library or from one that it needs, as `Need<decltype(curl_easy_init)>`.
    /// Null when there is none.
    template <class Function>
    Function* Need(const char* name) {
        auto* function = reinterpret_cast<Function*>(Symbol(name));
        complete_ = complete_ && function;
        return function;
    }
    /// Whether it opened and had every function that was asked for.
    bool IsComplete() const { return complete_; }

private:
    void* Symbol(const char* name) const;

    void* handle_;
    bool complete_;
};

/// Declares a member `name` that points at the function `symbol` of the struct's member `library`, which must come
/// first, with the type that the function's header gives it: `LIBRARY_FUNCTION(easyInit, curl_easy_init);`. The name
/// looked up is the function's own, so the two cannot disagree.
// The member's name is a declarator, which takes no parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define LIBRARY_FUNCTION(name, symbol) decltype(&::symbol) name = library.Need<decltype(::symbol)>(#symbol)

/// The functions that a struct gathers from its member `library`, which is opened when they are first asked for. Null
/// when the library is missing or lacks one of them.
template <class Functions>
const Functions* OpenedOnce() {
    static const Functions functions;
    return functions.library.IsComplete() ? &functions : nullptr;
}

}  // namespace engine
