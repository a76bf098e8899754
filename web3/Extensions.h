#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/CalendarTime.h"
#include "web3/OvoLogger.h"

namespace omnara {

// The SDK's small helpers.
class Extensions final {
public:
    // Every component of kind T under the active scene's roots, then under the roots kept across
    // scenes, inactive ones included. Main thread.
    template <class T>
    static std::vector<T*> GetAllInstancesOfMono(const engine::World& world) {
        std::vector<T*> found;
        for (const engine::Scene& scene : {world.ActiveScene(), world.DontDestroyOnLoadScene()}) {
            for (engine::GameObject* root : world.RootObjects(scene)) {
                Append(found, root->GetComponentsInChildren<T>(true));
            }
        }
        return found;
    }

    // Every component of kind T under the parent's children, inactive ones included; the
    // parent's own are left out. Main thread.
    template <class T>
    static std::vector<T*> GetAllInstancesOfMono(const engine::Transform& parent) {
        std::vector<T*> found;
        for (const engine::Transform* child : parent.Children()) {
            Append(found, child->GetGameObject().GetComponentsInChildren<T>(true));
        }
        return found;
    }

    static std::vector<engine::GameObject*> GetDontDestroyOnLoadObjects(const engine::World& world) {
        return world.RootObjects(world.DontDestroyOnLoadScene());
    }

    // Adds the pair when the key is new; otherwise warns with the offered value and keeps the entry.
    template <class Key, class Value>
    static void TryAdd(std::map<Key, Value>& dictionary, const Key& key, const Value& value) {
        if (dictionary.contains(key)) {
            std::ostringstream line;
            line << "key:" << key << " already exist with the value:" << value << ", not adding";
            OvoLogger::LogWarning("Extensions", line.str());
            return;
        }
        dictionary.emplace(key, value);
    }

    // The same for a map that keeps its insertion order (Find, Set).
    template <class Map, class Key, class Value>
    requires requires(Map& map, const Key& key) { map.Find(key); }
    static void TryAdd(Map& dictionary, const Key& key, const Value& value) {
        if (dictionary.Find(key) != nullptr) {
            std::ostringstream line;
            line << "key:" << key << " already exist with the value:" << value << ", not adding";
            OvoLogger::LogWarning("Extensions", line.str());
            return;
        }
        dictionary.Set(key, value);
    }

    // The text when it reads as a number above 0, else "0".
    static std::string ZeroIfEmptyOrNull(const std::string& text);
    static engine::CalendarTime ToDateTime(std::int64_t unixMilliseconds);
    // Tests the condition, then waits delayMilliseconds of real time on the main thread's
    // dispatcher between tests, at most maxAttempts times, and runs the callback whether or not
    // the condition came to hold. An error of the condition or the callback ends the wait and
    // is logged.
    static void StartTimeOut(int maxAttempts, int delayMilliseconds, std::function<bool()> condition,
                             std::function<void()> callback);

private:
    template <class T>
    static void Append(std::vector<T*>& to, const std::vector<T*>& from) {
        to.insert(to.end(), from.begin(), from.end());
    }
};

}  // namespace omnara
