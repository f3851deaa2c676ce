/*
 * Tests when tasks resume, how cancellation or the end of an owner unwinds them, and which
 * listeners an event reaches. Tasks write their steps to a shared journal and their guards write
 * when a task is left, so the order of entries is the order of events. The last test instead lets
 * components disturb one another at random for 1500 frames and compares counts at the end.
 */
#include "Engine/Core/Content.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Journal = std::shared_ptr<std::vector<std::string>>;

class Tasks : public EngineTest {
protected:
    Journal journal = std::make_shared<std::vector<std::string>>();
    Lifetime first{"first"}, second{"second"};
};

// The unnamed first parameter ties the task to its owner: when that owner ends, the task is
// unwound where it waits.
Task<int> inner(Ref<Owner>, Journal journal, CancelToken token = {}) {
    // The guard runs on a normal return and on cancellation alike. It may refer to the journal
    // because a coroutine's locals are destroyed before its parameters.
    const Defer guard = [&] { journal->push_back("inner left"); };
    co_await delay(0.5F, token);
    co_return 7;
}

Task<> outer(Ref<Owner>, Ref<Owner> innerOwner, Journal journal, CancelToken token = {}) {
    const Defer guard = [&] { journal->push_back("outer left"); };
    const int result = co_await inner(innerOwner, journal, token);
    journal->push_back(std::to_string(result));
}

TEST_F(Tasks, AResultArrivesWhenTheDelayIsOver) {
    outer(&first, &second, journal).forget();
    // The delay of 0.5 seconds is 30 frames, so nothing may happen in the first 29. On the
    // thirtieth the inner task is left before the outer one takes its 7.
    run(29);
    EXPECT_TRUE(journal->empty());
    run();
    EXPECT_THAT(*journal, ElementsAre("inner left", "7", "outer left"));
}

// Three ways to cancel: by token, by ending the inner task's owner, and by ending the owner of
// both. No frame is run, so each must unwind before the call returns. In the second, the outer
// task is left although its own owner still lives.
TEST_F(Tasks, CancellationUnwindsInnermostFirstAndPassesUp) {
    const CancelSource source;
    outer(&first, &first, journal, source.token()).forget();
    source.cancel();
    outer(&first, &second, journal).forget();
    second.end();
    outer(&first, &first, journal).forget();
    first.end();
    EXPECT_THAT(*journal,
                ElementsAre("inner left", "outer left", "inner left", "outer left", "inner left", "outer left"));
}

// Ending the outer owner does not reach the inner task, which belongs to another. It finishes its
// delay, and its 7 goes nowhere.
TEST_F(Tasks, AnAwaitedTaskOfALivingOwnerRunsOn) {
    outer(&first, &second, journal).forget();
    first.end();
    EXPECT_THAT(*journal, ElementsAre("outer left"));
    run(30);
    EXPECT_THAT(*journal, ElementsAre("outer left", "inner left"));
}

Task<> fail(Ref<Owner> owner, int depth) {
    if (depth > 0) co_await fail(owner, depth - 1);
    co_await nextFrame();
    co_await waitUntil([]() -> bool { throw std::runtime_error("boom"); });
}

TEST_F(Tasks, AFailureIsLoggedOnceWithItsOwner) {
    // Depth 3 makes four nested tasks. The innermost throws and the error passes through the other
    // three, yet it is logged once.
    fail(&first, 3).forget();
    run(2);
    EXPECT_THAT(takeErrors(), ElementsAre("first: boom"));
}

Task<> noteFrames(Ref<Owner>, Journal journal) {
    co_await nextFixedStep();
    for (int i = 0; i < 2; ++i) {
        journal->push_back(std::to_string(Time::frameCount()));
        co_await nextFrame();
    }
}

// The task goes on from a fixed step and then asks for the next frame. A second "2" would mean
// that it was resumed later in the same frame.
TEST_F(Tasks, TheNextFrameIsNeverThisOne) {
    noteFrames(&first, journal).forget();
    run(5);
    EXPECT_THAT(*journal, ElementsAre("2", "3"));
}

TEST_F(Tasks, ListenersRunOverASnapshotAndGoWithTheirOwner) {
    Event<int> event;
    event.listen(&first, [&](int value) {
        journal->push_back("first " + std::to_string(value));
        // Added while the event is being raised, so it first runs at the next raise. That raise
        // adds another, which in turn is not called, hence a single "late".
        event.listen(&first, [&] { throw std::runtime_error("late"); });
        // The second owner's listener is already in the snapshot of this raise, but must be
        // skipped because its owner has just ended.
        second.end();
    });
    event.listen(&second, [&] { journal->push_back("dead"); });
    {
        const Subscription scoped = event.subscribe(&first, [&] { journal->push_back("scoped"); });
        event.raise(1);
    }
    EXPECT_TRUE(takeErrors().empty());
    event.raise(2);
    EXPECT_THAT(*journal, ElementsAre("first 1", "scoped", "first 2"));
    EXPECT_THAT(takeErrors(), ElementsAre("first: late"));
}

/// Starts tasks on its peers, awaits them, and destroys, moves, switches and cancels at random: from tasks,
/// predicates, listeners, guards and hooks.
class Gremlin final : public Component {
public:
    struct Tally {
        std::vector<Ref<Gremlin>> all;
        CancelSource source;
        Event<> event;
        // `open` counts the bodies of work() entered and not yet left. `resumedDead` counts code
        // that ran on for a component no longer alive, and must stay 0.
        int started = 0, open = 0, resumedDead = 0;
    };
    // Points to a local of the test, so the last gremlin must be gone before that test returns.
    static inline Tally* tally = nullptr;

    // May give an unset reference, since a gremlin destroyed during a frame is replaced only
    // before the next one. Callers have to check.
    static Ref<Gremlin> any() { return tally->all[Random::range(0, static_cast<int>(tally->all.size()))]; }

    Task<> work(int depth) {
        ++tally->started;
        ++tally->open;
        // Captures nothing, because the gremlin may already be destroyed when its task is unwound.
        // Only static state is touched.
        const Defer guard = [] {
            --tally->open;
            meddle();
        };
        for (int step = 0; step < 3; ++step) {
            const Ref<Gremlin> peer = any();
            const CancelToken token = Random::range(0, 2) ? tally->source.token() : CancelToken(peer);
            switch (Random::range(0, 4)) {
                case 0: co_await nextFrame(token); break;
                case 1: co_await nextFixedStep(); break;
                case 2: co_await waitUntil([] { return meddle(), Random::range(0, 2); }, token); break;
                default:
                    // The depth falls by one with each nested call, so a chain started with 3 is
                    // at most four tasks deep.
                    if (!peer || depth == 0) continue;
                    co_await peer->work(depth - 1);
            }
            // A task whose gremlin has died should have been unwound at its wait and never get
            // here.
            tally->resumedDead += !isAlive();
            meddle();
        }
    }

private:
    static void meddle() {
        const Ref<Gremlin> victim = any(), other = any();
        if (!victim) return;
        Object& object = victim->object();
        // Only 7 of the 150 numbers do anything, about one call in 21, so tasks live long enough
        // to become entangled.
        switch (Random::range(0, 150)) {
            case 0: return object.destroyNow();
            case 1: return object.destroy();
            case 2: return object.setActive(!object.isActiveSelf());
            case 3: return static_cast<void>(tally->source.renew());
            case 4: return tally->event.raise();
            case 5:
            case 6:
                // An object must not be put beneath its own descendant, which would close a loop
                // in the tree.
                if (other && other != victim && !other->object().isBelow(object)) object.setParent(&other->object());
        }
    }

    void onWake() override {
        tally->event.listen(this, [this] {
            tally->resumedDead += !isAlive();
            // Meddling may raise the event again from inside a raise. One chance in thirty keeps
            // that from running away.
            if (Random::range(0, 30) == 0) meddle();
        });
    }
    void onUpdate() override { work(3).forget(); }
    void onDisable() override { meddle(); }
    void onDestroy() override { meddle(); }
};

ENGINE_COMPONENT(Gremlin);

TEST_F(Tasks, TheLifetimeRulesHoldUnderRandomDestructionAndCancellation) {
    Gremlin::Tally tally;
    Gremlin::tally = &tally;
    tally.all.resize(40);
    // Each instance is two gremlins, parent and child, but only the parent gets a place in the
    // tally. The child goes along when its parent is destroyed or moved.
    content().addDocument("template", "gremlin", Json::parse(R"({"Gremlin": {}, "children": [{"Gremlin": {}}]})"));
    open("[]");
    for (int frame = 0; frame < 1500; ++frame) {
        for (Ref<Gremlin>& place : tally.all)
            if (!place) place = instantiate(Template("gremlin"))->get<Gremlin>();
        // Every 200 frames the scene is loaded anew, which adds another way for objects to go
        // while tasks wait.
        if (frame % 200 == 199) scenes().load("test");
        run();
    }
    // Ends the remaining tasks while the tally still exists. Only after this can `open` be
    // expected to be 0.
    application.reset();
    EXPECT_GT(tally.started, 50'000);
    EXPECT_EQ(tally.open, 0);
    EXPECT_EQ(tally.resumedDead, 0);
}

}  // namespace
}  // namespace engine
