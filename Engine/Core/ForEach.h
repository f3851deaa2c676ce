#pragma once

/// Expands to `macro(context, item)` for each of up to 64 items, so that a list of members is written only once.
#define ENGINE_FOR_EACH(macro, context, ...) \
    __VA_OPT__(ENGINE_RESCAN_64(ENGINE_FOR_EACH_STEP(macro, context, __VA_ARGS__)))

#define ENGINE_FOR_EACH_STEP(macro, context, item, ...) \
    macro(context, item) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENTHESES(macro, context, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN_64(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__)))
#define ENGINE_RESCAN(...) __VA_ARGS__
