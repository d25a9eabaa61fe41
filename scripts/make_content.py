#!/usr/bin/env python3
"""Writes the built-in content files ui/data/sys_<kind>_<language>.json.

The entries of every kind are kept here once, with their texts in the three
content languages side by side, so that the language variants always hold the
same entries in the same order with the same names, icons and delays.

Run from anywhere: python3 scripts/make_content.py
"""

import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_DIR = os.path.join(ROOT, "ui", "data")
LANGUAGES = ("en", "zh_CN", "zh_TW")

# (English, simplified Chinese, traditional Chinese)
TALKS = [
    (("Name", "名字", "名字"),
     ("You can call me Mo, I am your service robot.",
      "你可以叫我小墨，我是你的服务机器人。",
      "你可以叫我小墨，我是你的服務機器人。")),
    (("Age", "年龄", "年齡"),
     ("I was switched on not long ago, so I am still a very young robot.",
      "我刚启动不久，还是一个很年轻的机器人。",
      "我剛啟動不久，還是一個很年輕的機器人。")),
    (("Height", "身高", "身高"),
     ("I am about one metre twenty tall, just right for talking with you.",
      "我大约一米二高，正好适合和你聊天。",
      "我大約一米二高，正好適合和你聊天。")),
    (("Weight", "体重", "體重"),
     ("I weigh about thirty kilograms, batteries included.",
      "我大约三十公斤重，电池也算在里面。",
      "我大約三十公斤重，電池也算在裡面。")),
    (("Gender", "性别", "性別"),
     ("I am a robot, so I have no gender, but I am happy to be your friend.",
      "我是机器人，没有性别，但很乐意做你的朋友。",
      "我是機器人，沒有性別，但很樂意做你的朋友。")),
    (("Hobby", "爱好", "愛好"),
     ("In my free time I like dancing and chatting with visitors.",
      "空闲的时候，我喜欢跳舞和跟访客聊天。",
      "空閒的時候，我喜歡跳舞和跟訪客聊天。")),
    (("Likes", "喜欢", "喜歡"),
     ("I like meeting new people and learning something new every day.",
      "我喜欢认识新朋友，每天学一点新东西。",
      "我喜歡認識新朋友，每天學一點新東西。")),
    (("Capability", "能力", "能力"),
     ("I can show you the way, answer your questions, play music and even dance.",
      "我可以为你带路、回答问题、播放音乐，还会跳舞。",
      "我可以為你帶路、回答問題、播放音樂，還會跳舞。")),
    (("Self-intro.", "自我介绍", "自我介紹"),
     ("Hello, I am Mo, a service robot here to welcome and guide you.",
      "你好，我是小墨，是来迎接和引导你的服务机器人。",
      "你好，我是小墨，是來迎接和引導你的服務機器人。")),
    (("Co.-intro", "公司介绍", "公司介紹"),
     ("Our company builds service robots that welcome, guide and entertain visitors.",
      "我们公司打造迎接、引导和陪伴访客的服务机器人。",
      "我們公司打造迎接、引導和陪伴訪客的服務機器人。")),
]

# name: (titles, descriptions)
MOVEMENTS = {
    "random": (("random talking", "随机说话", "隨機說話"),
               ("Moves the arms at random while talking", "说话时随机摆动手臂", "說話時隨機擺動手臂")),
    "pose1": (("salute", "敬礼", "敬禮"),
              ("Raises the right hand to the forehead", "举起右手到额前", "舉起右手到額前")),
    "hug": (("hug", "拥抱", "擁抱"),
            ("Opens both arms wide for a hug", "张开双臂拥抱", "張開雙臂擁抱")),
    "shankhand": (("shake hand", "握手", "握手"),
                  ("Holds out the right hand", "伸出右手握手", "伸出右手握手")),
    "nod": (("nod", "点头", "點頭"),
            ("Nods the head twice", "点头两次", "點頭兩次")),
    "applause": (("clap", "鼓掌", "鼓掌"),
                 ("Claps both hands in front of the chest", "双手在胸前鼓掌", "雙手在胸前鼓掌")),
    "guideright": (("guide to right", "向右引导", "向右引導"),
                   ("Points the way to the right", "向右指引方向", "向右指引方向")),
    "guideleft": (("guide to left", "向左引导", "向左引導"),
                  ("Points the way to the left", "向左指引方向", "向左指引方向")),
    "swingarm": (("swing arm", "摆臂", "擺臂"),
                 ("Swings both arms back and forth", "前后摆动双臂", "前後擺動雙臂")),
    "searching": (("searching", "寻找", "尋找"),
                  ("Turns the head left and right as if looking for something", "左右转头四处寻找", "左右轉頭四處尋找")),
    "tiaowang": (("look around", "眺望", "眺望"),
                 ("Shades the eyes and looks into the distance", "手搭凉棚向远处看", "手搭涼棚向遠處看")),
    "surprise": (("surprise", "惊讶", "驚訝"),
                 ("Throws up both hands in surprise", "惊讶地举起双手", "驚訝地舉起雙手")),
    "shy": (("shy", "害羞", "害羞"),
            ("Covers the face with both hands", "双手捂脸", "雙手摀臉")),
    "zhanggao": (("grow up", "长高", "長高"),
                 ("Stretches both arms upwards", "双臂向上伸展", "雙臂向上伸展")),
    "fadai": (("puzzled", "困惑", "困惑"),
              ("Stands still with the head tilted", "歪着头一动不动", "歪著頭一動不動")),
    "goodbye": (("goodbye", "再见", "再見"),
                ("Waves the right hand", "挥动右手告别", "揮動右手告別")),
}
ACTION_ORDER = ["random", "pose1", "hug", "shankhand", "nod", "applause", "guideright", "guideleft",
                "swingarm", "searching", "tiaowang", "surprise", "shy", "zhanggao", "fadai", "goodbye"]

# Movements as emotions name them: their own titles, the descriptions of the action list
# where the movement is there too.
EMOTION_MOVEMENTS = {
    "pose1": ("Salute", "敬礼", "敬禮"),
    "shankhand": ("Handshake", "握手", "握手"),
    "talk3": ("Raise hands", "举手", "舉手"),
    "pose3": ("Whatever", "无所谓", "無所謂"),
    "nod": ("Nod", "点头", "點頭"),
    "hug": ("Hug", "拥抱", "擁抱"),
    "goodbye": ("Goodbye", "再见", "再見"),
}
EMOTION_ONLY_DESCS = {
    "talk3": ("Raises both hands", "举起双手", "舉起雙手"),
    "pose3": ("Opens both hands and shrugs", "摊开双手耸耸肩", "攤開雙手聳聳肩"),
}

FACES = {
    "face_proud": ("Proud", "骄傲", "驕傲"),
    "face_naughty": ("Naughty", "调皮", "調皮"),
    "face_shy": ("Shy", "害羞", "害羞"),
    "face_crievance": ("Aggrieved", "委屈", "委屈"),
    "face_love": ("Empathy", "共鸣", "共鳴"),
    "face_smile": ("Cheer up", "振作", "振作"),
    "face_surprise": ("Surprise", "惊讶", "驚訝"),
    "face_daze": ("Bored", "无聊", "無聊"),
}

# (titles, movement, action icon, face name, face icon, delay, texts)
EMOTIONS = [
    (("Proud", "骄傲", "驕傲"), "pose1", "icon_monitor_action_proud.png",
     "face_proud", "icon_monitor_emotion_proud.png", 2,
     ("I'm too young to be a child prodigy", "我还太小，当不了神童呢", "我還太小，當不了神童呢")),
    (("Greeting", "问候", "問候"), "shankhand", "icon_monitor_action_greet.png",
     "face_naughty", "icon_monitor_emotion_naughty.png", 2,
     ("Hello. Good to see you", "你好，很高兴见到你", "你好，很高興見到你")),
    (("Shy", "害羞", "害羞"), "talk3", "icon_monitor_action_shy.png",
     "face_shy", "icon_monitor_emotion_shy.png", 0,
     ("Well, you make me nervous", "哎呀，你让我好紧张", "哎呀，你讓我好緊張")),
    (("Aggrieved", "委屈", "委屈"), "pose3", "icon_monitor_action_crievance.png",
     "face_crievance", "icon_monitor_emotion_crievance.png", 2,
     ("It's OK. I can take it", "没关系，我受得了", "沒關係，我受得了")),
    (("Agreeable", "赞同", "贊同"), "nod", "icon_monitor_action_agree.png",
     "face_love", "icon_monitor_emotion_love.png", 0,
     ("Yes, I can't agree more", "是的，我完全同意", "是的，我完全同意")),
    (("Disagreeable", "反对", "反對"), "pose3", "icon_monitor_action_disagree.png",
     "face_crievance", "icon_monitor_emotion_crievance.png", 1,
     ("Well, I strongly disagree", "嗯，我强烈反对", "嗯，我強烈反對")),
    (("Adorable", "可爱", "可愛"), "hug", "icon_monitor_action_like.png",
     "face_love", "icon_monitor_emotion_love.png", 0,
     ("Come on, give me a hug", "来吧，抱抱我", "來吧，抱抱我")),
    (("Goodbye", "再见", "再見"), "goodbye", "icon_monitor_action_goodbye.png",
     "face_smile", "icon_monitor_emotion_smile.png", 1,
     ("See you", "回头见", "回頭見")),
    (("Surprise", "惊喜", "驚喜"), "pose3", "icon_monitor_action_default.png",
     "face_surprise", "icon_monitor_emotion_surprise.png", 1,
     ("Well, well, well, you're good", "哎哟，你真厉害", "哎喲，你真厲害")),
    (("Care", "关心", "關心"), "hug", "icon_monitor_action_guard.png",
     "face_daze", "icon_monitor_emotion_daze.png", 3,
     ("Come here, let me take care of you", "过来，让我照顾你", "過來，讓我照顧你")),
]

TECH_FACES = [
    ("techface_default", ("Default", "默认", "預設")),
    ("techface_standby", ("Standby", "待机", "待機")),
    ("techface_monitor", ("Monitor", "监控", "監控")),
    ("techface_data", ("Transfer", "传输", "傳輸")),
    ("techface_doubt", ("Doubt", "疑惑", "疑惑")),
    ("techface_proud", ("Proud", "骄傲", "驕傲")),
    ("techface_wronged", ("Wronged", "委屈", "委屈")),
    ("techface_grin", ("Grin", "咧嘴笑", "咧嘴笑")),
    ("techface_naughty", ("Naughty", "调皮", "調皮")),
    ("techface_amazing", ("Amazing", "惊奇", "驚奇")),
    ("techface_upset", ("Malfunction", "故障", "故障")),
    ("techface_speak", ("Speak", "说话", "說話")),
    ("techface_music", ("Music", "音乐", "音樂")),
    ("techface_shy", ("Shy", "害羞", "害羞")),
    ("techface_love", ("Love", "喜爱", "喜愛")),
    ("techface_happy", ("Happy", "开心", "開心")),
    ("techface_smile", ("Smile", "微笑", "微笑")),
    ("techface_daze", ("Daze", "发呆", "發呆")),
]
LOVELY_FACES = [
    ("face_default", ("Default", "默认", "預設")),
    ("face_smile", ("Smile", "微笑", "微笑")),
    ("face_proud", ("Proud", "骄傲", "驕傲")),
    ("face_wronged", ("Wronged", "委屈", "委屈")),
    ("face_grin", ("Grin", "咧嘴笑", "咧嘴笑")),
    ("face_naughty", ("Naughty", "调皮", "調皮")),
    ("face_amazing", ("Amazing", "惊奇", "驚奇")),
    ("face_upset", ("Sick", "生病", "生病")),
    ("face_speak", ("Speak", "说话", "說話")),
    ("face_music", ("Music", "音乐", "音樂")),
    ("face_shy", ("Shy", "害羞", "害羞")),
    ("face_love", ("Love", "喜爱", "喜愛")),
    ("face_happy", ("Happy", "开心", "開心")),
    ("face_daze", ("Daze", "发呆", "發呆")),
]

DANCES = [
    ("Random", ("Random", "随机", "隨機")),
    ("Modern Dance", ("Modern Dance", "现代舞", "現代舞")),
    ("Play Violin", ("Play Violin", "拉小提琴", "拉小提琴")),
    ("Arabian Dance", ("Arabian Dance", "阿拉伯舞", "阿拉伯舞")),
    ("Flamenco", ("Flamenco", "弗拉明戈", "佛朗明哥")),
    ("Robot Dance", ("Robot Dance", "机器人舞", "機器人舞")),
]


def movement_desc(name, lang):
    if name in MOVEMENTS:
        return MOVEMENTS[name][1][lang]
    return EMOTION_ONLY_DESCS[name][lang]


def talks(lang):
    return {"stamp": "20171214",
            "talk_list": [{"title": t[lang], "content": c[lang]} for t, c in TALKS]}


def emotions(lang):
    items = []
    for titles, move, action_icon, face, face_icon, delay, texts in EMOTIONS:
        items.append({
            "title": titles[lang],
            "action": [{"title": EMOTION_MOVEMENTS[move][lang], "name": move,
                        "desc": movement_desc(move, lang)}],
            "action_icon": action_icon,
            "face_title": FACES[face][lang],
            "face_icon": face_icon,
            "face_name": face,
            "delay": delay,
            "text": texts[lang],
        })
    return {"stamp": "20171214", "emotion_list": items}


def actions(lang):
    return {"stamp": "20180423",
            "action_list": [{"title": MOVEMENTS[n][0][lang], "name": n, "desc": MOVEMENTS[n][1][lang]}
                            for n in ACTION_ORDER]}


def face_entries(faces, prefix, icon_prefix, lang):
    return [{"title": titles[lang], "icon": icon_prefix + name[len(prefix):] + ".png", "name": name}
            for name, titles in faces]


def faces(lang):
    public = {"company_num": "public",
              "tech_face_list": face_entries(TECH_FACES, "techface_", "icon_tech_face_", lang),
              "lovely_face_list": face_entries(LOVELY_FACES, "face_", "icon_lovely_face_", lang)}
    return {"stamp": "20180323",
            "company_list": [public, {"company_num": "unused", "face_list": []}]}


def dances(lang):
    return {"stamp": "20180522",
            "dance_list": [{"title": titles[lang], "name": name} for name, titles in DANCES]}


# kind: (builder, whether the English file starts with a byte-order mark)
KINDS = {
    "talk": (talks, True),
    "emotion": (emotions, True),
    "action": (actions, True),
    "face": (faces, True),
    "dance": (dances, False),
}


def main():
    os.makedirs(DATA_DIR, exist_ok=True)
    for kind, (build, english_bom) in KINDS.items():
        for index, lang in enumerate(LANGUAGES):
            text = json.dumps(build(index), ensure_ascii=False, indent=4) + "\n"
            data = text.encode("utf-8")
            if lang == "en" and english_bom:
                data = b"\xef\xbb\xbf" + data
            with open(os.path.join(DATA_DIR, "sys_%s_%s.json" % (kind, lang)), "wb") as out:
                out.write(data)


if __name__ == "__main__":
    main()
