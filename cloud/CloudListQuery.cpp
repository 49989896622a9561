/*
 * Fetches the server's lists over HTTP and appends the parsed items to the caller's CloudList
 * objects. FetchInto handles one request: it sends the form, has ReadCloudList parse the reply
 * line and records problems in the ListFetch that all requests of one call share. Nothing here
 * empties a list first, so a caller that wants a fresh one must free it before fetching, or the
 * items double up.
 */
#include "cloud/CloudListQuery.h"

#include <optional>
#include <string>

#include "cloud/CloudListReply.h"
#include "cloud/CloudServer.h"
#include "cloud/FormEncoding.h"
#include "cloud/FormRequest.h"
#include "platform/io/InternetSession.h"

namespace {

constexpr CloudListKeys kBrandKeys{"brand_id", "brand_name"};
constexpr CloudListKeys kMotorcycleKeys{"motorcycle_id", "motorcycle_name"};
constexpr CloudListKeys kModelKeys{"model_id", "model_type"};
constexpr CloudListKeys kStyleKeys{"style_id", "style_name"};

std::string BrandForm(int brandId) { return FormBody({{"brand_id", CString::Formatted("%d", brandId)}}); }

// False when the request could not be opened.
bool FetchInto(CHttpConnection& connection, const char* path, const std::optional<std::string>& body,
               const CloudListKeys& keys, CloudList& list, ListFetch& fetch)
{
    const FormReply reply = SendFormRequest(connection, path, body, true);
    if (reply.outcome == FormReply::Outcome::NoRequest) {
        fetch.outcome = ListFetch::Outcome::NoRequest;
        return false;
    }
    // A request that was opened but brought no reply leaves its list as it was, and the remaining
    // lists are still fetched.
    if (reply.outcome != FormReply::Outcome::Replied)
        return true;
    CloudListReading reading = ReadCloudList(reply.line, keys);
    // The flag is only ever set, so one malformed reply marks the whole fetch. Items the reading
    // does hold are still appended.
    if (reading.outcome == CloudListReading::Outcome::Malformed)
        fetch.malformed = true;
    for (CloudListItem& item : reading.items)
        list.Append(std::move(item));
    return true;
}

}  // namespace

void CloudLists::Free()
{
    for (CloudList* list : {&brands, &motorcycles, &models, &styles})
        list->Free();
}

ListFetch FetchCloudLists(CInternetSession& session, CloudLists& lists)
{
    ListFetch fetch;
    const auto connection = session.GetHttpConnection(CloudServer(), CloudPort());
    if (!connection)
        return {ListFetch::Outcome::NoConnection, false};
    if (!FetchInto(*connection, "/platform/sound/getBrand", std::nullopt, kBrandKeys, lists.brands, fetch))
        return fetch;
    // Brands must come first, since the motorcycles are asked for by brand. If the server lists
    // ids 7, 3, the form carries 7; with no brands it carries 0.
    const int firstBrand = lists.brands.IsEmpty() ? 0 : lists.brands.Items().front().id;
    if (!FetchInto(*connection, "/platform/sound/getMotorcycle", BrandForm(firstBrand), kMotorcycleKeys,
                   lists.motorcycles, fetch))
        return fetch;
    if (!FetchInto(*connection, "/platform/sound/getModel", std::nullopt, kModelKeys, lists.models, fetch))
        return fetch;
    // The result can be ignored: no request follows, and fetch already holds the outcome.
    FetchInto(*connection, "/platform/sound/getSoundStyle", std::nullopt, kStyleKeys, lists.styles, fetch);
    return fetch;
}

ListFetch FetchMotorcycles(CInternetSession& session, int brandId, CloudList& motorcycles)
{
    ListFetch fetch;
    const auto connection = session.GetHttpConnection(CloudServer(), CloudPort());
    if (!connection)
        return {ListFetch::Outcome::NoConnection, false};
    FetchInto(*connection, "/platform/sound/getMotorcycle", BrandForm(brandId), kMotorcycleKeys, motorcycles, fetch);
    return fetch;
}
