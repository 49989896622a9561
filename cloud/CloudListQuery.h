#pragma once
// Fetching the upload page's server lists. The four lists of a refresh share
// one connection; the motorcycles of a newly chosen brand come on their own.
// Errors of the HTTP layer pass to the caller as CInternetException.

#include "cloud/CloudList.h"

class CInternetSession;

struct CloudLists {
    CloudList brands;
    CloudList motorcycles;
    CloudList models;
    CloudList styles;

    void Free();
};

struct ListFetch {
    enum class Outcome {
        NoConnection,  // the server could not be reached
        NoRequest,     // a request could not be opened; the later ones were not made
        Done,          // every request answered; lists the service refused stay as they were
    } outcome = Outcome::Done;
    bool malformed = false;  // a list came that could not be read; it stays as it was
};

// Appends to the lists: brands, then the first brand's motorcycles (brand 0
// without brands), models and styles.
ListFetch FetchCloudLists(CInternetSession& session, CloudLists& lists);
ListFetch FetchMotorcycles(CInternetSession& session, int brandId, CloudList& motorcycles);
