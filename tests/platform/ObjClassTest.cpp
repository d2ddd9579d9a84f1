/*
 * The bridge between game and phone is tested with one object that plays the ad network, the push
 * service and the Java side and logs what is asked of it. Calls from the game are compared with
 * that log in order. Events from the phone go the other way, through the listener that the
 * application registered, and are judged by the game's fields and the scene stack.
 */
#include "platform/ObjClass.h"

#include "support/GameTest.h"

namespace brackenfold {
namespace {

/// A phone's three services, which note every call.
struct Phone : AdNetwork, PushService, JavaBridge {
    std::vector<std::string> calls;
    AdListener* listener = nullptr;

    // One override serves the ad network and the push service, so the start-up log has this entry
    // twice.
    void initialise() override { calls.emplace_back("initialise"); }
    void cache(const std::string& name) override { calls.push_back("cache " + name); }
    void show(const std::string& name) override { calls.push_back("show " + name); }
    void hide(const std::string& name) override { calls.push_back("hide " + name); }
    void setListener(AdListener& newListener) override { listener = &newListener; }

    void setSubscribed(bool on) override { calls.emplace_back(on ? "subscribe" : "unsubscribe"); }
    void requestIds() override { calls.emplace_back("ids"); }
    void enableInAppAlerts(bool on) override { calls.emplace_back(on ? "alerts" : "no alerts"); }

    // The method that is handed back logs its name, signature and first argument when it is
    // called, not when it is looked up. It answers "1.2" whatever was asked for, which
    // checkVersion passes on.
    StaticMethod find(const std::string& /*classPath*/, const std::string& name,
                      const std::string& signature) override {
        return [this, method = name + signature](const std::vector<std::string>& arguments) {
            calls.push_back(arguments.empty() ? method : method + " " + arguments.front());
            return "1.2";
        };
    }
};

class Bridge : public Test {
protected:
    // The order of these members matters: the engine is built on the machine's host, and the
    // application takes references to the engine and the phone.
    HeadlessHost machine{{}};
    Engine engine{machine.host(), 1};
    Phone phone;
    Application application{engine, {phone, phone, phone}};
    Game& game = application.game;
    std::vector<std::string> startUpCalls;

    void SetUp() override {
        application.launch();
        ObjClass::ShowBannerAds(game);
        // The calls made at start-up are moved aside, so that the log in a test begins empty.
        startUpCalls = std::exchange(phone.calls, {});
    }
};

TEST_F(Bridge, StartsTheServicesShowsOnlyTheBannerOnArrivalAndKeepsAVideoCached) {
    EXPECT_THAT(startUpCalls, ElementsAre("initialise", "cache home", "cache gameover", "cache rewarded", "initialise",
                                          "subscribe", "ids", "alerts"));
    // An arrived "gameover" ad must stay unseen until it is wanted, whereas the banner "home" is
    // shown at once.
    phone.listener->adReceived("gameover");
    EXPECT_FALSE(game.isBannerShow);
    phone.listener->adReceived("home");
    EXPECT_TRUE(game.isBannerShow);
    phone.listener->willDismiss("gameover");
    phone.listener->didDismiss("gameover");
    ObjClass::hideAd(game);
    // The two dismissal events of the other ad account for the two requests for a rewarded video.
    EXPECT_THAT(phone.calls, ElementsAre("show home", "cache rewarded", "cache rewarded", "hide home"));
}

TEST_F(Bridge, ARewardPushesOneClaimForAWinAndOtherwiseAddsToTheSavedBalance) {
    game.WhichAds = VideoFor::levelComplete;
    phone.listener->reward("rewarded", "", 0);
    engine.runFrame();
    EXPECT_EQ(Screen::of(engine.scenes.top()).name, "Claim_Popup");
    EXPECT_TRUE(game.isVideoRunning);
    EXPECT_EQ(game.FeatherCNT, 500);

    // The saved 40 differs from the 500 in memory, so the result 140 shows that 100 is added to
    // the saved balance and that the reward's own 7 is not used. The depth of 2 shows that no
    // second popup came.
    machine.settings.set("FeatherCNT", 40);
    phone.listener->reward("anything", "", 7);
    engine.runFrame();
    EXPECT_EQ(engine.scenes.depth(), 2);
    EXPECT_EQ(game.FeatherCNT, 140);
}

TEST_F(Bridge, CallsTheJavaSideWhereThereIsOne) {
    ObjClass::exitGame(game);
    ObjClass::ShareMyImage(game);
    EXPECT_EQ(ObjClass::checkVersion(game), "1.2");
    // The entries are JNI signatures: ()V takes and returns nothing, and Ljava/lang/String; stands
    // for a string.
    EXPECT_THAT(phone.calls, ElementsAre("exitpopup()V", "ShareImageAndroidJNI(Ljava/lang/String;)V ScreenShot.png",
                                         "getVersionName()Ljava/lang/String;"));

    // Without a Java side the first two calls must pass without effect, and the version is empty.
    Driver desktop;
    ObjClass::exitGame(desktop.game);
    ObjClass::ShareMyImage(desktop.game);
    EXPECT_EQ(ObjClass::checkVersion(desktop.game), "");
}

} // namespace
} // namespace brackenfold
