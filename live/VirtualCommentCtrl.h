#pragma once
// The column of bot comments beside the stream: every _delayComment seconds a bubble with a
// random bot name, avatar and chat line comes up at the bottom, pushes the others up by
// _spacing, and the oldest fades away once more than _maxShow are visible. Bubbles come from a
// pool of _totalPoolSize clones of the template, reused in turn.
//
// The viewers talk about what is on the table: a line is drawn only when it fits (_commentFits,
// CommentFits.h) what _onTable offers at that moment, a line that names something on the table
// three times as often as small talk, and never the line just shown.
#include "core/TextArraySO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "live/CommentCtrl.h"
#include "live/CommentFits.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class VirtualCommentCtrl : public engine::Component {
public:
    engine::Handle<CommentCtrl> _commentTemplate;
    float _delayComment = 1.4f;
    std::string _sound = "comment-pop";
    std::map<std::string, std::shared_ptr<const TextArraySO>> _commentDatas; // "English" is used
    std::shared_ptr<const TextArraySO> _botNameData;
    std::vector<std::shared_ptr<const engine::Sprite>> _botAvatarts;
    CommentFitsMap _commentFits; // what each chat line names; untagged lines fit any stream
    // What is on the table now (asked at every draw); none: only the untagged lines fit.
    std::function<CommentTags()> _onTable;
    float _delayEffect = 0.38f;
    float _spacing = 124;
    int _maxShow = 5;
    engine::Ease _easeMove = engine::Ease::OutBack;
    int _totalPoolSize = 8;

    // (Re)builds the pool and starts the loop.
    void StartComment();
    void Stop();
    // Stops every bubble's motion and destroys every bubble this column ever made.
    void Clear();
    bool Init(std::shared_ptr<const TextArraySO> bots, std::shared_ptr<const TextArraySO> comments);
    void AddCmt(const Comment& comment);

    std::string RandBotName() const;
    std::string RandComment() const;
    std::shared_ptr<const engine::Sprite> RandBotAvatar() const;
    std::pair<std::string, std::string> RandomBotAndComment() const;
    Comment GetCommet() const;

    // Brings the next comment up now (what the loop does each turn).
    void ShowNextComment();
    const std::vector<engine::Handle<CommentCtrl>>& Showing() const { return _commentShowing; }
    const std::vector<engine::Handle<CommentCtrl>>& Pool() const { return _commentPool; }
    size_t QueuedCount() const { return _commentQueue.size(); }
    bool IsRunning() const;

protected:
    void OnDisable() override;

private:
    engine::Routine CommentLoop();
    void BuildPool();
    void Retire(CommentCtrl* bubble);
    void Raise(CommentCtrl* bubble);

    std::vector<engine::Handle<CommentCtrl>> _commentShowing; // oldest first
    bool _showNext = false;
    engine::RoutineId _commentLoop;
    std::deque<Comment> _commentQueue;
    std::vector<engine::Handle<CommentCtrl>> _commentPool;
    std::vector<engine::Handle<CommentCtrl>> _made; // every bubble of every pool, for Clear
    int _poolIndex = 0;
    mutable std::string _lastComment; // the line shown last: never drawn twice in a row
    mutable std::vector<const std::string*> _choices; // the draw's scratch list
    mutable std::vector<int> _weights;
};
