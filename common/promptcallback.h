#pragma once

#include <QString>

#include <functional>

// The pure conversions know nothing of windows: they report bad input by
// calling this with the message text, at the moment they meet it, and go on
// (or stop) when it returns.
using PromptCallback = std::function<void(const QString &message)>;

// Every core reports through this: a conversion may also run with an empty
// callback, with no one to tell, and then shows nothing.
inline void report(const PromptCallback &prompt, const QString &message)
{
    if (prompt)
        prompt(message);
}
