#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Event.h"
#include "engine/json/RecordJson.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "framework/core/ServerTime.h"
#include "framework/core/StoredRecord.h"

namespace norvo {

// The store of one framework record: the record held in memory, read from and written to the
// preferences store as JSON under its key. Loads are synchronous; a stored text that is not a
// record of the type counts as missing. Listener lists are ordered and copied on change, as the
// game events' are. Main thread only.
template <class T>
class GameData final {
public:
    // Called with the held record each time it is published; null when none is held.
    using OnDataLoadedCallback = std::function<void(T* data)>;
    using ResultCallback =
        std::function<void(std::string_view recordType, bool success, const std::string& message)>;

    explicit GameData(std::string storageKey) : _storageKey(std::move(storageKey)) {}

    // Publishes the record, loading it first when dirty; a request while a load is under way
    // does nothing.
    void RequestData() {
        if (_dirty) {
            if (_waitingForResponse) {
                return;
            }
            _waitingForResponse = true;
            LoadData();
            return;
        }
        PublishData();
        PublishResult(true, "data is already up to date");
    }

    void LoadData() {
        _dirty = false;
        _waitingForResponse = false;
        _lastUpdate = ServerTimeMilliseconds();
        engine::Preferences& preferences = engine::Preferences::Current();
        std::optional<T> record;
        if (preferences.HasKey(_storageKey)) {
            record = ReadStoredRecord<T>(_storageKey, preferences.GetString(_storageKey));
        }
        if (!record) {
            PublishResult(false, "ERROR: Data does not exist");
            return;
        }
        _data = std::move(record);
        PublishResult(true, "INFO: Data Loaded Succesfully");
        PublishData();
    }

    void PublishData() { _dataListeners.Invoke(Data()); }
    void PublishResult(bool success, const std::string& message) {
        _resultListeners.Invoke(T::RecordName, success, message);
    }

    // Writes the held record under the key (not flushed: the scene loader saves the store).
    void SaveData() {
        if (!_data) {
            engine::Log::Error("[DATA] No record under \"" + _storageKey + "\" to save");
            return;
        }
        engine::Preferences::Current().SetString(_storageKey, engine::RecordJson::ToText(*_data));
    }

    void ResetData() {
        _dirty = true;
        _waitingForResponse = false;
    }

    engine::EventToken SubscribeDataLoadedListener(OnDataLoadedCallback listener) {
        return _dataListeners.Add(std::move(listener));
    }
    bool UnsubscribeDataLoadedListener(engine::EventToken listener) {
        return _dataListeners.Remove(listener);
    }
    engine::EventToken SubscribeResultCallbackListener(ResultCallback listener) {
        return _resultListeners.Add(std::move(listener));
    }
    bool UnsubscribeResultCallbackListener(engine::EventToken listener) {
        return _resultListeners.Remove(listener);
    }

    const std::string& StorageKey() const { return _storageKey; }
    // The held record; null until a load succeeded.
    T* Data() { return _data ? &*_data : nullptr; }
    const T* Data() const { return _data ? &*_data : nullptr; }
    void SetData(T data) { _data = std::move(data); }
    bool Dirty() const { return _dirty; }
    void SetDirty(bool dirty) { _dirty = dirty; }
    bool WaitingForResponse() const { return _waitingForResponse; }
    void SetWaitingForResponse(bool waiting) { _waitingForResponse = waiting; }
    // Server time (Unix ms) of the last load attempt; 0 before one.
    std::int64_t LastUpdate() const { return _lastUpdate; }

private:
    std::string _storageKey;
    std::optional<T> _data;
    bool _dirty = true;
    bool _waitingForResponse = false;
    engine::Event<T*> _dataListeners;
    engine::Event<std::string_view, bool, const std::string&> _resultListeners;
    std::int64_t _lastUpdate = 0;
};

}  // namespace norvo
