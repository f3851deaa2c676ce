#pragma once

#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

/// The running components of one class. Each adds itself when it is enabled and leaves when it is disabled.
template <class T>
class Running final : public Service {
public:
    static std::vector<T*>& all() { return service<Running>().members; }
    static void add(T* member) { all().push_back(member); }
    static void remove(T* member) { std::erase(all(), member); }

private:
    std::vector<T*> members;
};

}  // namespace engine
