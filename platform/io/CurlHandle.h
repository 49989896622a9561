#pragma once
// libcurl's easy handles for the HTTP layer, made with the options every
// exchange shares (plain HTTP only, no signals, the connect limit, no proxy
// for this machine's own loopback).

#include <curl/curl.h>
#include <string>

CURL* NewCurlHandle(const std::string& url, int connectMs);
