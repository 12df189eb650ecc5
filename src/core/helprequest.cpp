/*
 * Passes help requests to one replaceable handler; setting an empty handler makes requests do
 * nothing again.
 */
#include "core/helprequest.h"

namespace HelpRequest {
namespace {
Handler &handler()
{
    static Handler h;
    return h;
}
} // namespace

void setHandler(Handler h) { handler() = std::move(h); }

void show(QWidget *parent, int topic)
{
    if (handler())
        handler()(parent, topic);
}

} // namespace HelpRequest
