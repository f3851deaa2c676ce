#include "Engine/Core/Failure.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Owner.h"

namespace engine {

void reportFailure(const std::exception_ptr& failure, std::string_view where) {
    const std::string_view separator = where.empty() ? "" : ": ";
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& error) {
        logError("{}{}{}", where, separator, error.what());
    } catch (...) {
        logError("{}{}an unknown exception", where, separator);
    }
}

void reportFailure(const std::exception_ptr& failure, const Owner* where) {
    reportFailure(failure, where ? where->label() : std::string());
}

}  // namespace engine
