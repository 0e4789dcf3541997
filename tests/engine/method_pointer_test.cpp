// Routines and delayed calls by member pointer. They carry the method table's name, so what
// one form starts or schedules the other form sees, stops and cancels; a method of another
// class is refused with a line in the log. A method missing from its class's list does not
// compile at all (tests/engine/compile_checks).
#include "EngineFixture.h"

using namespace zv;
using namespace zv::test;

namespace {

// Another class with a method of the same name.
struct Stranger : Behaviour {
  ZV_METHODS(Stranger, Tick)
  Routine Tick() {
    for (;;) {
      record(name() + ".stranger");
      co_await nextFrame();
    }
  }
};

// Tick records before it waits, so its count is one for the start plus one for each frame it lives
// through. Pong is split by a wait, so "pong.1" shows whether it survived into the next frame.
struct Ticker : Behaviour {
  ZV_METHODS(Ticker, Tick, Ping, Pong)
  Routine Tick() {
    for (;;) {
      record(name() + ".tick");
      co_await nextFrame();
    }
  }
  void Ping() { record(name() + ".ping"); }
  Routine Pong() {
    record(name() + ".pong.0");
    co_await nextFrame();
    record(name() + ".pong.1");
  }
  // Starts a Stranger routine from inside a Ticker method, to show that the routine belongs to the
  // component it was started on and not to the caller.
  void startOn(Stranger& s) { s.startRoutine(&Stranger::Tick); }
};

// A class whose table chains to its base's.
struct Chained : Ticker {
  ZV_METHODS_BASE(Chained, Ticker, Own)
  void Own() { record(name() + ".own"); }
};

// A class with a table of its own that does not chain to its base's.
struct Unchained : Ticker {
  ZV_METHODS(Unchained, Solo)
  void Solo() { record(name() + ".solo"); }
};

enum class Form { Name, Pointer };

class MethodPointerTest : public EngineTest {
 protected:
  // The frame lets the new component start before the test acts on it. Clearing the events also
  // drops those of components made earlier, so check their counts before calling this again.
  template <class T = Ticker>
  T& make(const char* n) {
    T& t = world.createObject(n).addComponent<T>();
    frame();
    events().clear();
    return t;
  }
};

}  // namespace

TEST_F(MethodPointerTest, ARoutineStartedOneWayStopsTheOther) {
  struct Case {
    const char* what;
    Form start, stop;
  } cases[] = {
      {"start by pointer, stop by name", Form::Pointer, Form::Name},
      {"start by pointer, stop by pointer", Form::Pointer, Form::Pointer},
      {"start by name, stop by pointer", Form::Name, Form::Pointer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ticker& t = make(c.what);
    RoutineRef r = c.start == Form::Pointer ? t.startRoutine(&Ticker::Tick) : t.startRoutine("Tick");
    EXPECT_TRUE(r.running());
    EXPECT_EQ(countOf(t.name() + ".tick"), 1) << "the first step runs inside the call";
    frames(2);
    // One step inside the start call and one in each of two frames make 3, and the count must stay
    // there after the stop.
    EXPECT_EQ(countOf(t.name() + ".tick"), 3);
    if (c.stop == Form::Pointer)
      t.stopRoutine(&Ticker::Tick);
    else
      t.stopRoutine("Tick");
    EXPECT_FALSE(r.running());
    frames(3);
    EXPECT_EQ(countOf(t.name() + ".tick"), 3);
  }
}

TEST_F(MethodPointerTest, ADelayedCallMadeOneWayIsSeenAndCancelledTheOther) {
  struct Case {
    const char* what;
    Form later, cancel;
    // When false, the row's cancel form goes unused and the call is left to fire.
    bool cancelled;
  } cases[] = {
      {"later by pointer, fires at its time", Form::Pointer, Form::Pointer, false},
      {"later by pointer, cancel by name", Form::Pointer, Form::Name, true},
      {"later by pointer, cancel by pointer", Form::Pointer, Form::Pointer, true},
      {"later by name, cancel by pointer", Form::Name, Form::Pointer, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ticker& t = make(c.what);
    if (c.later == Form::Pointer)
      t.callLater(&Ticker::Ping, 0.1f);
    else
      t.callLater("Ping", 0.1f);
    // Both forms are asked whichever one scheduled the call, since they must meet under the same
    // name.
    EXPECT_TRUE(t.isCallPending("Ping"));
    EXPECT_TRUE(t.isCallPending(&Ticker::Ping));
    EXPECT_FALSE(t.isCallPending(&Ticker::Pong));
    if (c.cancelled) {
      if (c.cancel == Form::Pointer)
        t.cancelCall(&Ticker::Ping);
      else
        t.cancelCall("Ping");
      EXPECT_FALSE(t.isCallPending("Ping"));
      EXPECT_FALSE(t.isCallPending(&Ticker::Ping));
    }
    // The 0.1 s is bracketed: five frames must fall short of it and eight must pass it. A change
    // of the fixture's frame length would upset both counts.
    frames(5);
    EXPECT_EQ(countOf(t.name() + ".ping"), 0) << "not before 0.1 s";
    frames(3);
    EXPECT_EQ(countOf(t.name() + ".ping"), c.cancelled ? 0 : 1);
    EXPECT_FALSE(t.isCallPending(&Ticker::Ping));
  }
}

TEST_F(MethodPointerTest, ADelayedRoutineAndACallByPointerStartTheRoutineUnderItsName) {
  Ticker& t = make("t");
  // A delayed call to a routine method has to start it as a routine; its first step then runs in
  // the next frame.
  t.callLater(&Ticker::Tick, 0);
  frames(1);
  EXPECT_EQ(countOf("t.tick"), 1);
  t.stopRoutine("Tick");
  EXPECT_TRUE(t.callMethod(&Ticker::Pong));
  EXPECT_EQ(countOf("t.pong.0"), 1);
  // Stopped before a frame has passed, so the second half of Pong must not run in the three frames
  // below.
  t.stopRoutine("Pong");
  EXPECT_TRUE(t.callMethod(&Ticker::Ping));
  EXPECT_EQ(countOf("t.ping"), 1);
  frames(3);
  EXPECT_EQ(countOf("t.tick"), 1);
  EXPECT_EQ(countOf("t.pong.1"), 0) << "stopped by its table name";
}

TEST_F(MethodPointerTest, BaseClassMethodsGoThroughTheTableThatListsThem) {
  Chained& c = make<Chained>("c");
  c.startRoutine(&Chained::Tick);  // declared in Ticker: Ticker's list names it
  c.callLater(&Chained::Own, 0);
  c.callLater(&Ticker::Ping, 0);
  EXPECT_TRUE(c.isCallPending("Own") && c.isCallPending("Ping"));
  frames(1);
  EXPECT_EQ(countOf("c.own"), 1);
  EXPECT_EQ(countOf("c.ping"), 1);
  c.stopRoutine("Tick");
  frames(2);
  // One step at the start and one in the single frame before the stop.
  EXPECT_EQ(countOf("c.tick"), 2);

  // Without the chain, a look-up by name misses the base's methods; a pointer still
  // finds its own class's list.
  Unchained& u = make<Unchained>("u");
  // The failed look-up schedules nothing, so the one "u.ping" counted below comes from the pointer
  // call that follows.
  u.callLater("Ping", 0);
  EXPECT_TRUE(log.contains("Unchained has no method named \"Ping\""));
  u.callLater(&Ticker::Ping, 0);
  u.callLater(&Unchained::Solo, 0);
  frames(1);
  EXPECT_EQ(countOf("u.ping"), 1);
  EXPECT_EQ(countOf("u.solo"), 1);
}

TEST_F(MethodPointerTest, AMethodOfAnotherClassIsRefusedAndLeavesTheComponentsOwnAlone) {
  Ticker& t = make("t");
  t.startRoutine(&Ticker::Tick);
  t.callLater(&Ticker::Ping, 0.1f);
  log.clear();

  EXPECT_FALSE(t.startRoutine(&Stranger::Tick).running());
  EXPECT_TRUE(log.contains("Ticker cannot start Stranger.Tick: it is not a Stranger"));
  // Stranger and Ticker both list a "Tick", so matching by name alone would stop the wrong
  // routine; the class has to be checked first.
  t.stopRoutine(&Stranger::Tick);  // must not stop Ticker's own "Tick"
  t.callLater(&Stranger::Tick, 0);
  // Chained derives from Ticker, but this object is a plain Ticker, so a derived class's method is
  // refused as well.
  t.cancelCall(&Chained::Own);
  EXPECT_FALSE(t.isCallPending(&Stranger::Tick));
  EXPECT_FALSE(t.callMethod(&Unchained::Solo));
  // One error for each refused call: start, stop, callLater, cancel, the pending query and
  // callMethod.
  EXPECT_EQ(log.errors(), 6);
  EXPECT_TRUE(log.contains("Ticker cannot call Unchained.Solo: it is not a Unchained"));

  frames(7);
  // The first step plus seven frames. The same seven frames also carry the Ping call past its 0.1
  // s.
  EXPECT_EQ(countOf("t.tick"), 8) << "its own routine runs on";
  EXPECT_EQ(countOf("t.stranger"), 0);
  EXPECT_EQ(countOf("t.ping"), 1) << "its own call was not cancelled";
  EXPECT_EQ(countOf("t.solo"), 0);
}

TEST_F(MethodPointerTest, ARoutineStartedOnAnotherComponentBelongsToIt) {
  Ticker& t = make("t");
  Stranger& s = make<Stranger>("s");
  t.startOn(s);
  EXPECT_EQ(countOf("s.stranger"), 1);
  // Three ways the starter could reach the routine are tried in turn: a stop by the shared name, a
  // stop of all its routines, and its own destruction.
  t.stopRoutine("Tick");
  t.stopAllRoutines();
  world.destroy(t.gameObject());
  frames(2);
  EXPECT_EQ(countOf("s.stranger"), 3) << "the starter's stops and its end do not reach it";
  s.stopRoutine(&Stranger::Tick);
  frames(2);
  EXPECT_EQ(countOf("s.stranger"), 3);
}

TEST_F(MethodPointerTest, AMissingTextNameIsLoggedOncePerClassAndName) {
  Ticker& t = make("t");
  Stranger& s = make<Stranger>("s");
  // Twelve failed look-ups give three errors. The two "Gone" calls share one, as both miss the
  // same method of Ticker, while "Nope" is logged once for each class.
  for (int i = 0; i < 3; ++i) {
    t.startRoutine("Nope");
    t.callLater("Gone", 0);
    t.callMethod("Gone");
    s.startRoutine("Nope");
    frame();
  }
  EXPECT_EQ(log.errors(), 3);
  EXPECT_TRUE(log.contains("Ticker has no routine named \"Nope\""));
  EXPECT_TRUE(log.contains("Ticker has no method named \"Gone\""));
  EXPECT_TRUE(log.contains("Stranger has no routine named \"Nope\""));
}
