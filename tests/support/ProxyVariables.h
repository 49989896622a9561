#pragma once
// Sets the proxy variables that libcurl reads while it lives, and puts back
// what the environment held before.

#include <cstdlib>
#include <optional>
#include <string>

class ProxyVariables {
public:
    // proxy goes into http_proxy; no_proxy and NO_PROXY are cleared, so
    // that only the layer decides what goes direct.
    explicit ProxyVariables(const std::string& proxy)
    {
        for (int i = 0; i < kCount; ++i)
            if (const char* value = std::getenv(kNames[i]))
                m_saved[i] = value;
        setenv("http_proxy", proxy.c_str(), 1);
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
    }
    ~ProxyVariables()
    {
        for (int i = 0; i < kCount; ++i)
            m_saved[i] ? setenv(kNames[i], m_saved[i]->c_str(), 1) : unsetenv(kNames[i]);
    }
    ProxyVariables(const ProxyVariables&) = delete;
    ProxyVariables& operator=(const ProxyVariables&) = delete;

private:
    static constexpr int kCount = 3;
    static constexpr const char* kNames[kCount] = {"http_proxy", "no_proxy", "NO_PROXY"};
    std::optional<std::string> m_saved[kCount];
};
