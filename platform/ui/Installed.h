#pragma once
// A function that other code installs in place of the default (a test's
// answerer, the application's main-window finder): one per use, on the
// user-interface thread.

#include <utility>

template <class Function>
class Installed {
public:
    // Installs the function (an empty one restores the default); returns the one before.
    Function Swap(Function function)
    {
        std::swap(m_function, function);
        return function;
    }
    const Function& Get() const { return m_function; }

private:
    Function m_function;
};
