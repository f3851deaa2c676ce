#pragma once

#include <functional>
#include <memory>
#include <tuple>

#include "Engine/Core/Codec.h"
#include "Engine/Core/Owner.h"

namespace engine {

/// What content may set and call on one class of component or action.
struct TypeInfo {
    struct Field {
        std::string_view name;
        void (*read)(Owner& instance, const Json& value, const Reading& reading);
    };
    struct Operation {
        std::string_view name;
        /// Reads the arguments and returns the call, ready to make.
        std::function<std::function<void()>(Owner& instance, const Json& arguments, const Reading& reading)> bind;
    };

    std::string_view name;
    std::unique_ptr<Owner> (*create)() = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::string_view shorthand;

    /// Sets the fields that `values` names, in the order written.
    void read(Owner& instance, const Json& values, const Reading& reading) const;
    /// Null when there is none.
    const Operation* findOperation(std::string_view operationName) const;
};

/// The classes of one family (components, actions) that content can name.
class TypeRegistry {
public:
    const TypeInfo& add(TypeInfo type);
    /// Null when there is none.
    const TypeInfo* find(std::string_view name) const;
    std::vector<std::string_view> names() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types;  ///< Sorted by name.
};

namespace detail {
/// A lone argument is the value itself; several are a list.
const Json& argumentAt(const Json& arguments, std::size_t index, std::size_t count);
void checkArgumentCount(const Json& arguments, std::string_view operation, std::size_t count);
}  // namespace detail

/// The list, made once by a class's static `describe`, of its editor-set fields and bindable operations:
///
///     void Door::describe(engine::Fields<Door>& fields) {
///         ENGINE_FIELDS(fields, openClip, m_onOpen);
///         ENGINE_OPERATIONS(fields, open, close);
///     }
template <class T>
class Fields {
public:
    using Type = T;

    explicit Fields(TypeInfo& type) : type(type) {}

    /// The whole description of `T`. A class that adds nothing to its base, or has no fields, needs no `describe`.
    static TypeInfo describe(std::string_view name) {
        TypeInfo type{.name = name, .create = []() -> std::unique_ptr<Owner> { return std::make_unique<T>(); }};
        if constexpr (requires { &T::describe; }) describeWith(&T::describe, type);
        return type;
    }

    /// Takes in the fields and operations of a base class.
    template <class Base>
    void inherit() {
        describeWith(&Base::describe, type);
    }

    template <auto member>
    void field(std::string_view name) {
        type.fields.push_back({name, [](Owner& instance, const Json& value, const Reading& reading) {
                                   readJson(value, static_cast<T&>(instance).*member, reading);
                               }});
    }

    /// A field that is set through a member function of one parameter.
    template <auto setter>
    void property(std::string_view name) {
        type.fields.push_back({name, [](Owner& instance, const Json& value, const Reading& reading) {
                                   using Value = decltype(parameterOf(setter));
                                   (static_cast<T&>(instance).*setter)(fromJson<Value>(value, reading));
                               }});
    }

    /// A field that the class reads itself, in `onRead`.
    void readLater(std::string_view name) {
        type.fields.push_back({name, [](Owner&, const Json&, const Reading&) {}});
    }

    /// The field that is meant when content gives the class a lone value instead of a map.
    void shorthand(std::string_view fieldName) { type.shorthand = fieldName; }

    /// An operation that scenes can bind to an event. A task that it returns is left to run.
    template <class Result, class Class, class... Parameters>
    void operation(std::string_view name, Result (Class::*method)(Parameters...)) {
        addOperation<Parameters...>(name, method);
    }
    /// The same for a function that takes the instance first, which also picks one of several overloads:
    /// `fields.operation("open", +[](Door& door) { door.open(); })`.
    template <class Result, class... Parameters>
    void operation(std::string_view name, Result (*function)(T&, Parameters...)) {
        addOperation<Parameters...>(name, function);
    }

private:
    template <class Described>
    static void describeWith(void (*describer)(Fields<Described>&), TypeInfo& type) {
        Fields<Described> fields(type);
        describer(fields);
    }

    template <class Result, class Class, class Parameter>
    static std::remove_cvref_t<Parameter> parameterOf(Result (Class::*)(Parameter));

    template <class... Parameters>
    void addOperation(std::string_view name, auto callable) {
        const auto bind = [name, callable](Owner& instance, const Json& arguments,
                                           [[maybe_unused]] const Reading& reading) -> std::function<void()> {
            constexpr std::size_t count = sizeof...(Parameters);
            detail::checkArgumentCount(arguments, name, count);
            [[maybe_unused]] std::size_t index = 0;
            std::tuple<T&, std::remove_cvref_t<Parameters>...> values{
                static_cast<T&>(instance),
                fromJson<std::remove_cvref_t<Parameters>>(detail::argumentAt(arguments, index++, count), reading)...};
            return [callable, values] { static_cast<void>(std::apply(callable, values)); };
        };
        type.operations.push_back({name, bind});
    }

    TypeInfo& type;
};

/// Lists data members under their own names.
#define ENGINE_FIELDS(fields, ...) ENGINE_FOR_EACH(ENGINE_FIELD, fields, __VA_ARGS__) static_assert(true)
/// Lists member functions under their own names.
#define ENGINE_OPERATIONS(fields, ...) ENGINE_FOR_EACH(ENGINE_OPERATION, fields, __VA_ARGS__) static_assert(true)

#define ENGINE_FIELD(fields, name) fields.template field<&std::remove_reference_t<decltype(fields)>::Type::name>(#name);
#define ENGINE_OPERATION(fields, name) fields.operation(#name, &std::remove_reference_t<decltype(fields)>::Type::name);

}  // namespace engine
