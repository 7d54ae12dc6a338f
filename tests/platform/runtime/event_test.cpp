/*
 * Checks how an event stores and calls its listeners: order, duplicates, changes made while a
 * raise is running, exceptions, and owners that die while still registered. Small listener types
 * log name plus value into a shared Calls vector or bump a counter, and the tests compare the
 * result with the expected sequence. ListenerCount tells the live registrations, StoredCount the
 * entries still held, which can include dead ones until they are pruned. Components made in a
 * World serve as owners that can be destroyed between or during raises.
 */
#include "platform/runtime/event.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/world.h"

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not installed here).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace {

using Calls = std::vector<std::string>;

struct Hearer {
    Calls* calls;
    std::string name;
    void On(int v) { calls->push_back(name + std::to_string(v)); }
};

struct Note : rt::Component {
    RT_COMPONENT(Note)
    int heard = 0;
    void On(int) { ++heard; }
};

// A free function has no object to count in, so the count is global and the tests that read it
// reset it first.
int freeHits = 0;
void FreeListener(int) {
    ++freeHits;
}

TEST(Event, RunsInOrderTwiceWhenAddedTwiceAndRemovesOneRegistration) {
    Calls calls;
    Hearer a{&calls, "a"}, b{&calls, "b"};
    rt::Event<int> e;
    e.AddListener<&Hearer::On>(&a);
    e.AddListener<&Hearer::On>(&b);
    e.AddListener<&Hearer::On>(&a);
    e.Invoke(1);
    EXPECT_EQ(calls, (Calls{"a1", "b1", "a1"}));

    // a is listed twice and one removal takes the earlier entry: a, b, a becomes b, a, which is
    // why raise 2 logs b2 before a2.
    e.RemoveListener<&Hearer::On>(&a);
    Hearer stranger{&calls, "x"};
    e.RemoveListener<&Hearer::On>(&stranger);  // unknown: ignored
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (Calls{"b2", "a2"}));
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST(Event, FreeFunctionsAreListenersToo) {
    freeHits = 0;
    rt::Event<int> e;
    e.AddListener(&FreeListener);
    e.AddListener(&FreeListener);
    e.Invoke(0);
    e.RemoveListener(&FreeListener);
    e.Invoke(0);
    EXPECT_EQ(freeHits, 3);
}

// Listeners that change the list while it is being raised.
struct Meddler {
    rt::Event<int>* e;
    Calls* calls;
    std::string name;
    Meddler* other = nullptr;
    bool removeSelf = false, removeOther = false, addOther = false, raiseAgain = false;
    void On(int v) {
        calls->push_back(name + std::to_string(v));
        if (removeSelf) e->RemoveListener<&Meddler::On>(this);
        if (removeOther) e->RemoveListener<&Meddler::On>(other);
        if (addOther) e->AddListener<&Meddler::On>(other);
        // The requests are one-shot and cleared before the nested raise below, so that raise does
        // not repeat them.
        removeSelf = removeOther = addOther = false;
        if (raiseAgain) {
            // Cleared before Invoke; otherwise the nested call would reach this branch again and
            // recurse without end.
            raiseAgain = false;
            e->Invoke(v + 10);
        }
    }
};

TEST(Event, ChangesDuringARaiseCountFromTheNextRaise) {
    rt::Event<int> e;
    Calls calls;
    Meddler first{&e, &calls, "f"}, second{&e, &calls, "s"}, late{&e, &calls, "l"};
    first.other = &second;
    first.removeOther = true;  // earlier listener removes a later one
    second.removeSelf = true;  // would remove itself too, but is already gone by then
    e.AddListener<&Meddler::On>(&first);
    e.AddListener<&Meddler::On>(&second);
    Meddler adder{&e, &calls, "a"};
    adder.other = &late;
    adder.addOther = true;
    e.AddListener<&Meddler::On>(&adder);

    e.Invoke(1);
    // The removed one still runs in this raise; the added one does not.
    EXPECT_EQ(calls, (Calls{"f1", "s1", "a1"}));
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (Calls{"f2", "a2", "l2"}));
}

TEST(Event, SelfRemovalIsNotCalledAgain) {
    rt::Event<int> e;
    Calls calls;
    Meddler once{&e, &calls, "o"}, stay{&e, &calls, "s"};
    once.removeSelf = true;
    e.AddListener<&Meddler::On>(&once);
    e.AddListener<&Meddler::On>(&stay);
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(calls, (Calls{"o1", "s1", "s2"}));
    EXPECT_EQ(e.StoredCount(), 1u);
}

TEST(Event, NestedRaiseSeesChangesMadeBeforeIt) {
    rt::Event<int> e;
    Calls calls;
    Meddler a{&e, &calls, "a"}, b{&e, &calls, "b"}, c{&e, &calls, "c"};
    a.other = &b;
    a.removeOther = true;
    a.raiseAgain = true;  // the nested raise begins after b was removed
    a.addOther = false;
    e.AddListener<&Meddler::On>(&a);
    e.AddListener<&Meddler::On>(&b);
    e.AddListener<&Meddler::On>(&c);
    e.Invoke(1);
    // a logs a1, removes b and raises 11, which reaches a and c but not b; the outer raise then
    // goes on with the list it began with, so b still gets its 1.
    EXPECT_EQ(calls, (Calls{"a1", "a11", "c11", "b1", "c1"}));
}

struct Thrower {
    int calls = 0;
    bool boom = true;
    void On(int) {
        ++calls;
        if (boom) throw std::runtime_error("listener failed");
    }
};

TEST(Event, ExceptionsPassThroughAndTheEventStaysUsable) {
    rt::Event<int> e;
    Calls calls;
    Thrower t;
    Meddler m{&e, &calls, "m"};
    m.removeSelf = true;
    // m registers before t, so its self-removal has already been asked for when t throws.
    e.AddListener<&Meddler::On>(&m);
    e.AddListener<&Thrower::On>(&t);
    EXPECT_THROW(e.Invoke(1), std::runtime_error);
    t.boom = false;
    e.Invoke(2);  // the removal made before the throw took effect
    EXPECT_EQ(calls, (Calls{"m1"}));
    EXPECT_EQ(t.calls, 2);
    EXPECT_EQ(e.StoredCount(), 1u);
}

TEST(Event, DestroyedOwnersAreSkippedAndDropped) {
    rt::World w;
    rt::Event<int> e;
    std::vector<Note*> notes;
    for (int i = 0; i < 4; ++i) {
        auto* n = w.CreateObject("n")->AddComponent<Note>();
        e.AddListener<&Note::On>(n);
        notes.push_back(n);
    }
    rt::Ref<Note> keep(notes[3]);
    // Destroy waits for the end of the frame, so the Step below is needed to finish it;
    // DestroyImmediate is done on return.
    w.Destroy(notes[1]->gameObject());
    w.DestroyImmediate(notes[2]->gameObject());
    w.Step(1.0 / 60);
    e.Invoke(0);
    EXPECT_EQ(notes[0]->heard, 1);
    EXPECT_EQ(keep->heard, 1);
    EXPECT_EQ(e.StoredCount(), 2u);
    e.RemoveListener<&Note::On>(notes[1]);  // a gone owner's late removal: nothing to do
    EXPECT_EQ(e.StoredCount(), 2u);
}

// Raises already running straight through (nothing removed, nobody dead) must still see an
// owner that dies between raises, or during one at the hands of an earlier listener.
struct Killer {
    rt::World* w;
    Note* victim = nullptr;
    void On(int) {
        if (victim) w->DestroyImmediate(victim->gameObject());
        victim = nullptr;
    }
};

TEST(Event, OwnersDyingAfterCleanRaisesAreStillSkipped) {
    rt::World w;
    rt::Event<int> e;
    Killer killer{&w};
    e.AddListener<&Killer::On>(&killer);
    std::vector<rt::Ref<Note>> notes;
    for (int i = 0; i < 3; ++i) {
        auto* n = w.CreateObject("n")->AddComponent<Note>();
        e.AddListener<&Note::On>(n);
        notes.emplace_back(n);
    }
    e.Invoke(0);
    e.Invoke(1);
    w.DestroyImmediate(notes[0]->gameObject());
    e.Invoke(2);
    EXPECT_FALSE(notes[0]);
    // Raises 0, 1 and 2 reached this note; 3 and 4 bring it to 5, then 5 and 6 to 7.
    EXPECT_EQ(notes[1]->heard, 3);
    killer.victim = notes[2].get();  // dies during the next raise, before its turn
    e.Invoke(3);
    e.Invoke(4);
    EXPECT_FALSE(notes[2]);
    EXPECT_EQ(notes[1]->heard, 5);
    EXPECT_EQ(e.ListenerCount(), 2u);
    e.RemoveListener(FreeListener);  // never added: nothing happens
    e.AddListener(FreeListener);
    freeHits = 0;
    e.Invoke(5);
    e.RemoveListener(FreeListener);
    e.Invoke(6);
    EXPECT_EQ(freeHits, 1);
    EXPECT_EQ(notes[1]->heard, 7);
}

struct Owner : rt::Object {
    int heard = 0;
    void On(int) { ++heard; }
};

// During a raise nothing is pruned, so a dead owner's entry is still listed when a new owner
// born at the same address subscribes and unsubscribes.
struct Reuse {
    rt::Event<int>* e;
    // Raw storage lets one Owner be ended and another built at exactly the same address; no Owner
    // destructor runs for it automatically.
    alignas(Owner) unsigned char slot[sizeof(Owner)] = {};
    Owner* fresh = nullptr;
    void On(int) {
        // fresh doubles as a done flag: the swap happens in the first raise and later raises do
        // nothing here.
        if (fresh) return;
        std::launder(reinterpret_cast<Owner*>(slot))->~Owner();
        fresh = new (slot) Owner;
        e->AddListener<&Owner::On>(fresh);
        // Two entries now carry this address; matching by address alone could take the dead
        // owner's entry and leave fresh registered, to be called by the next raise.
        e->RemoveListener<&Owner::On>(fresh);
    }
};

TEST(Event, RemovalByANewOwnerAtADeadOnesAddressTakesTheNewRegistration) {
    rt::Event<int> e;
    Reuse reuse{&e};
    auto* dead = new (reuse.slot) Owner;
    e.AddListener<&Reuse::On>(&reuse);
    e.AddListener<&Owner::On>(dead);
    e.Invoke(0);
    e.Invoke(1);
    EXPECT_EQ(reuse.fresh->heard, 0);
    EXPECT_EQ(e.ListenerCount(), 1u);
    // Built by placement new in the slot, so it has to be destroyed by hand.
    reuse.fresh->~Owner();
}

TEST(Event, AddingPrunesDeadOwnersEvenWhenNeverRaised) {
    rt::World w;
    rt::Event<int> e;
    for (int i = 0; i < 3000; ++i) {
        auto* o = w.CreateObject("n");
        e.AddListener<&Note::On>(o->AddComponent<Note>());
        w.DestroyImmediate(o);
    }
    // With no raise to clean up, adding has to drop the earlier dead entries; the last owner dies
    // after the last add, so one entry may remain instead of 3000.
    EXPECT_LE(e.StoredCount(), 1u);
}

#if defined(__SANITIZE_ADDRESS__)
// Counting through the sanitizer's hooks leaves operator new alone for the whole binary.
bool counting = false;
long allocations = 0;
// Runs inside the allocator, so it must not allocate itself; the counting flag limits the tally to
// the measured loop.
void OnMalloc(const volatile void*, size_t) {
    if (counting) ++allocations;
}
void OnFree(const volatile void*) {}
#endif

// 130 notes plus one Meddler make 131 listeners. One raise comes before the capacity is noted, so
// first-time costs stay out of the measurement. Without the sanitizer, the capacity check still
// catches a growing list.
TEST(Event, RaisingManyListenersAllocatesNothing) {
    rt::World w;
    rt::Event<int> e;
    for (int i = 0; i < 130; ++i)
        e.AddListener<&Note::On>(w.CreateObject("n")->AddComponent<Note>());
    Calls calls;
    Meddler self{&e, &calls, "s"};
    e.AddListener<&Meddler::On>(&self);
    e.Invoke(0);
    const size_t capacity = e.StoredCapacity();
#if defined(__SANITIZE_ADDRESS__)
    static bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    ASSERT_TRUE(installed);
    // One entry is already logged and 1000 follow, so 1001 fit without growth; the strings, s999
    // at the longest, are short enough for std::string to hold inline.
    calls.reserve(1100);
    allocations = 0;
    counting = true;
#endif
    for (int i = 0; i < 1000; ++i) e.Invoke(i);
#if defined(__SANITIZE_ADDRESS__)
    counting = false;
    EXPECT_EQ(allocations, 0);
#endif
    EXPECT_EQ(e.StoredCapacity(), capacity);
    EXPECT_EQ(e.ListenerCount(), 131u);
}

}  // namespace
