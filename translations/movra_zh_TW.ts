<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ActionBox</name>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>AdDetailedPage</name>
    <message>
        <source>Advertising Details</source>
        <translation>廣告詳情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Pic Delay:Follow text</source>
        <translation>圖片延時：跟隨文字</translation>
    </message>
</context>
<context>
    <name>AdEditItemDelegate</name>
    <message>
        <source>audio</source>
        <translation>音頻</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>0-200 characters</source>
        <translation>0-200個字符</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>圖片數據錯誤</translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation>圖片延時</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>the display time after the end of voice message</source>
        <translation>語音播放結束後的顯示時間</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation>刪除圖片</translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation>替換圖片</translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation>替換視頻</translation>
    </message>
    <message>
        <source>Change an audio</source>
        <translation>更換音頻</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation>置底</translation>
    </message>
</context>
<context>
    <name>AdEditPage</name>
    <message>
        <source>The name of advertisement should not include special characters %1</source>
        <translation>廣告名稱不能包含特殊字符 %1</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>選擇文件</translation>
    </message>
    <message>
        <source>Special character %1 is not allowed</source>
        <translation>不允許使用特殊字符 %1</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation>文件複製失敗，請重試。</translation>
    </message>
    <message>
        <source>Create a new advertisement</source>
        <translation>新建廣告</translation>
    </message>
    <message>
        <source>Edit advertising information</source>
        <translation>編輯廣告信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation>添加語音文字和圖片</translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation>添加視頻和音頻</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please select a picture</source>
        <translation>請選擇圖片</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save this advertising information?</source>
        <translation>是否保存此廣告信息？</translation>
    </message>
</context>
<context>
    <name>AdNode</name>
    <message>
        <source>Recent Sync</source>
        <translation>最近同步</translation>
    </message>
    <message>
        <source>Pic Delay:Follow text</source>
        <translation>圖片延時：跟隨文字</translation>
    </message>
</context>
<context>
    <name>AdPage</name>
    <message>
        <source>Sync map</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Please select advertisements</source>
        <translation>請選擇廣告</translation>
    </message>
    <message>
        <source>Delete AD</source>
        <translation>刪除廣告</translation>
    </message>
    <message>
        <source>Please select the AD you want to delete</source>
        <translation>請選擇要刪除的廣告</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the AD?</source>
        <translation>確定要刪除廣告嗎？</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Are you sure to delete %1?</source>
        <translation>確定刪除 %1 嗎？</translation>
    </message>
</context>
<context>
    <name>AddLocations</name>
    <message>
        <source>Choose a return location</source>
        <translation>選擇返回地點</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddOneEmotion</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Title </source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Please enter the title </source>
        <translation>請輸入標題</translation>
    </message>
</context>
<context>
    <name>AddOneTalk</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>AddRoutePoint</name>
    <message>
        <source>Choose a location</source>
        <translation>選擇地點</translation>
    </message>
    <message>
        <source>No available locations </source>
        <translation>沒有可用的地點</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddVideoFailedToast</name>
    <message>
        <source>Failed . The video size should be less than 100M</source>
        <translation>失敗，視頻大小應小於100M</translation>
    </message>
</context>
<context>
    <name>BindRobot</name>
    <message>
        <source>Linking...</source>
        <translation>正在綁定...</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Please check the company name or the network condition for the robot</source>
        <translation>請檢查公司名稱或機器人的網路狀況</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超過30個字元</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
</context>
<context>
    <name>CS</name>
    <message>
        <source>Video Custom Service</source>
        <translation>視訊客服</translation>
    </message>
    <message>
        <source>Unable to establish a communication</source>
        <translation>無法建立通話</translation>
    </message>
    <message>
        <source>No robot </source>
        <translation>沒有機器人</translation>
    </message>
    <message>
        <source>Error data from customer service </source>
        <translation>客服資料錯誤</translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation>機器人內部錯誤</translation>
    </message>
    <message>
        <source>The robot has end the communication</source>
        <translation>機器人已結束通話</translation>
    </message>
    <message>
        <source>Unmatched timestamp</source>
        <translation>時間戳不相符</translation>
    </message>
    <message>
        <source>The robot is occupied</source>
        <translation>機器人被佔用</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>連線逾時。</translation>
    </message>
    <message>
        <source>The call has been cancelled</source>
        <translation>通話已取消</translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation>提示：離線</translation>
    </message>
    <message>
        <source>The robot has gone offline .Please check your network</source>
        <translation>機器人已離線，請檢查網路</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING </source>
        <translation>提示：升級中</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation>提示：升級中</translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation>機器人正在升級，退出視訊通話！</translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP </source>
        <translation>提示：急停</translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP</source>
        <translation>提示：急停</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit video chat!</source>
        <translation>機器人處於急停狀態，退出視訊通話！</translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation>提示：底盤急停</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation>底盤處於急停狀態，退出視訊通話！</translation>
    </message>
</context>
<context>
    <name>CSReceived</name>
    <message>
        <source>Video Custom Service</source>
        <translation>視訊客服</translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation>抱歉，未偵測到可用的攝影機。</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>網路已中斷，請先連線網路</translation>
    </message>
    <message>
        <source>You&apos;re in the communication.Are you sure to quit？</source>
        <translation>您正在通話中，確定要退出嗎？</translation>
    </message>
    <message>
        <source>You&apos;re controlling the robot. Are you sure to quit？</source>
        <translation>您正在控制機器人，確定要退出嗎？</translation>
    </message>
    <message>
        <source>Request communication</source>
        <translation>請求通話</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接聽</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>CSRequestVideo</name>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>確定要退出嗎？</translation>
    </message>
</context>
<context>
    <name>CSRequestVideoComponent</name>
    <message>
        <source>Connecting …</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>掛斷</translation>
    </message>
</context>
<context>
    <name>CSVideo</name>
    <message>
        <source>Voice call</source>
        <translation>語音通話</translation>
    </message>
    <message>
        <source>Communication with robot %1</source>
        <translation>與機器人 %1 通話</translation>
    </message>
    <message>
        <source>Change to video</source>
        <translation>切換到視訊</translation>
    </message>
    <message>
        <source>Change to audio</source>
        <translation>切換到語音</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>退出全螢幕</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>掛斷</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>確定要退出嗎？</translation>
    </message>
    <message>
        <source>Video Custom Service</source>
        <translation>視訊客服</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>網路已中斷，請先連線網路</translation>
    </message>
</context>
<context>
    <name>CameraCtrlButton</name>
    <message>
        <source>Turn off the CCTV</source>
        <translation>關閉監控</translation>
    </message>
    <message>
        <source>Turn on the CCTV</source>
        <translation>開啟監控</translation>
    </message>
</context>
<context>
    <name>CentralCtrl</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>You can control %1 robots at most</source>
        <translation>最多可控制%1台機器人</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select the robot to be removed</source>
        <translation>請選擇要移除的機器人</translation>
    </message>
    <message>
        <source>Remove from Center-control</source>
        <translation>從中控移除</translation>
    </message>
    <message>
        <source>Remove robots from Central-control?</source>
        <translation>是否從中控移除這些機器人？</translation>
    </message>
    <message>
        <source>Remove robot from Central-control?</source>
        <translation>是否從中控移除該機器人？</translation>
    </message>
    <message>
        <source>Can&apos;t get video from Remote robot</source>
        <translation>無法取得遠端機器人的視訊</translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation>指令衝突！</translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation>正在執行…請稍候。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>請求失敗</translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation>傳送成功！</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>逾時！</translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation>正在載入舞蹈列表</translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation>正在載入音樂列表</translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation>正在載入影片列表</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>復位</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>舞蹈</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Choose to hide the monitor icon</source>
        <translation>選擇隱藏監控圖示</translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation>選擇顯示監控圖示</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>No Music Data</source>
        <translation>沒有音樂數據</translation>
    </message>
    <message>
        <source>No Video Data</source>
        <translation>沒有視頻數據</translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation>%1 已過期，請重新同步。</translation>
    </message>
    <message>
        <source>Private music</source>
        <translation>私有音樂</translation>
    </message>
    <message>
        <source>Private video</source>
        <translation>私有視頻</translation>
    </message>
</context>
<context>
    <name>Company</name>
    <message>
        <source>Edit the company name</source>
        <translation>編輯公司名稱</translation>
    </message>
    <message>
        <source>Enter a company name </source>
        <translation>輸入公司名稱</translation>
    </message>
</context>
<context>
    <name>CompanyComponent</name>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超過30個字元</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>包含無效字元</translation>
    </message>
    <message>
        <source>Please enter the company name. Call the customer service if you forgot</source>
        <translation>請輸入公司名稱。如果忘記，請聯絡客服</translation>
    </message>
    <message>
        <source>Timeout! Please check the network connection.</source>
        <translation>逾時！請檢查網路連線。</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在驗證...</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在連線至網路</translation>
    </message>
    <message>
        <source>Enter company name please</source>
        <translation>請輸入公司名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContactUsPage</name>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>After-sales Service(Mainland China)</source>
        <translation>售後服務（中國大陸）</translation>
    </message>
    <message>
        <source>Hotline:</source>
        <translation>服務專線：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>WeChat Official Account:</source>
        <translation>微信公眾號：</translation>
    </message>
    <message>
        <source>After-sales Service(Excluding Mainland China)</source>
        <translation>售後服務（中國大陸以外）</translation>
    </message>
</context>
<context>
    <name>CreateTimerPage</name>
    <message>
        <source>There already has a start up  timer in the list &lt;br&gt; only one start up timer is allowed.</source>
        <translation>列表中已有開機定時 &lt;br&gt; 只允許一個開機定時。</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>選擇文件</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation>文件複製失敗，請重試。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source>System default 20 minutes</source>
        <translation>系統默認20分鐘</translation>
    </message>
    <message>
        <source>System default 5 minutes</source>
        <translation>系統默認5分鐘</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>List cycle</source>
        <translation>列表循環</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DisplayItemDelegate</name>
    <message>
        <source>Image and text</source>
        <translation>圖文</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音頻</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation>圖片延時：%1秒</translation>
    </message>
</context>
<context>
    <name>EditOneEmotion</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>EditOneTalk</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Quick Chat </source>
        <translation>快捷對話</translation>
    </message>
    <message>
        <source>Emotions</source>
        <translation>情感</translation>
    </message>
</context>
<context>
    <name>EmotionDialog</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation>請輸入標題</translation>
    </message>
    <message>
        <source>Please choose the moves ,emoji or enter the voice text</source>
        <translation>請選擇動作、表情或輸入語音文本</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超過10個字元</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No more than 10 moves</source>
        <translation>不超過10個動作</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>語音延時</translation>
    </message>
    <message>
        <source>S (0-60S)</source>
        <translation>秒（0-60秒）</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>語音文本</translation>
    </message>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超過100個字元</translation>
    </message>
    <message>
        <source>Notice: Title cannot be empty. Moves, emoji or text cannot leave all fields empty.</source>
        <translation>注意：標題不能為空。動作、表情和文本不能全部為空。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>EmotionInfo</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Emoji </source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>語音延時</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>語音文本</translation>
    </message>
</context>
<context>
    <name>EmotionPage</name>
    <message>
        <source>Customize</source>
        <translation>自定義</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this emotional model?</source>
        <translation>刪除此情感模型？</translation>
    </message>
</context>
<context>
    <name>FaceBox</name>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Technology style</source>
        <translation>科技風格</translation>
    </message>
    <message>
        <source>Lovely style</source>
        <translation>可愛風格</translation>
    </message>
</context>
<context>
    <name>GreetNode</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定刪除嗎？</translation>
    </message>
</context>
<context>
    <name>GreetNodeDetailPage</name>
    <message>
        <source>Currently, only %1 schemes could be supported at most can not add more</source>
        <translation>目前最多支持 %1 個方案，無法繼續添加</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The default contents is not allowed to delete</source>
        <translation>默認內容不允許刪除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>用戶：%1</translation>
    </message>
    <message>
        <source>Unkown user</source>
        <translation>未知用戶</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Using</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete this item?</source>
        <translation>確定刪除此項嗎？</translation>
    </message>
</context>
<context>
    <name>GreetPage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>時間設置</translation>
    </message>
</context>
<context>
    <name>GreetTimePage</name>
    <message>
        <source>Time Settings</source>
        <translation>時間設置</translation>
    </message>
    <message>
        <source>Robot is avaliable</source>
        <translation>機器人空閒</translation>
    </message>
    <message>
        <source>seconds then enter the greeting mode</source>
        <translation>秒後進入迎賓模式</translation>
    </message>
    <message>
        <source>Please range in 1-600s</source>
        <translation>請輸入1-600秒</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InputMapBox</name>
    <message>
        <source>Edit the name </source>
        <translation>編輯名稱</translation>
    </message>
    <message>
        <source>Please name the map first. Map name cannot change later!</source>
        <translation>請先為地圖命名，地圖名稱之後不可更改！</translation>
    </message>
    <message>
        <source>Please enter the map name</source>
        <translation>請輸入地圖名稱</translation>
    </message>
    <message>
        <source>No more than 16 characters</source>
        <translation>不超過16個字符</translation>
    </message>
    <message>
        <source>Name cannot be changed in map 2.0</source>
        <translation>2.0地圖不可更改名稱</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>ItemIcon</name>
    <message>
        <source>The charging pile information cannot be updated. Please try again after all charging piles are unoccipied</source>
        <translation>充電樁信息無法更新，請在所有充電樁空閒後重試</translation>
    </message>
</context>
<context>
    <name>LocalTalkPage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>No Q&amp;A data</source>
        <translation>暫無問答資料</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>立即建立</translation>
    </message>
    <message>
        <source>Select the model file to import</source>
        <translation>選擇要導入的範本檔案</translation>
    </message>
    <message>
        <source>Excel files(*.xls *.xlsx *.xlsm *.xlsb)</source>
        <translation>Excel 檔案(*.xls *.xlsx *.xlsm *.xlsb)</translation>
    </message>
    <message>
        <source>Please set the template path</source>
        <translation>請設定範本儲存路徑</translation>
    </message>
</context>
<context>
    <name>LocationFields</name>
    <message>
        <source>No more than 16 characters</source>
        <translation>不超過16個字符</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Charge dock</source>
        <translation>充電樁</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Please enter the location name(at least 2 characters)</source>
        <translation>請輸入地點名稱（至少2個字符）</translation>
    </message>
    <message>
        <source>At least 2 characters </source>
        <translation>至少2個字符</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>介紹</translation>
    </message>
    <message>
        <source>Intro.</source>
        <translation>介紹</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字元 %1。</translation>
    </message>
</context>
<context>
    <name>LocationNode</name>
    <message>
        <source>Go...</source>
        <translation>前往...</translation>
    </message>
</context>
<context>
    <name>LocationTab</name>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Charge dock</source>
        <translation>充電樁</translation>
    </message>
</context>
<context>
    <name>MainNavBar</name>
    <message>
        <source>Robot</source>
        <translation>機器人</translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation>功能設定</translation>
    </message>
    <message>
        <source>Interation</source>
        <translation>互動</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>使用者</translation>
    </message>
    <message>
        <source>Map </source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>Center-control</source>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <comment>Notice</comment>
        <translation>結束定時編輯</translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation>是否儲存目前的定時修改？</translation>
    </message>
    <message>
        <source>Center-control</source>
        <comment>Notice</comment>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit from the Center-control?</source>
        <translation>確定要結束中控嗎？</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>QVE Platform</source>
        <translation>QVE 平台</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女聲</translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation>Samantha</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Location name should be at least 2 characters</source>
        <translation>地點名稱至少為2個字符</translation>
    </message>
    <message>
        <source>Charactor %1 is not allowed in location name.</source>
        <translation>地點名稱中不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Character %1 is not allowed in location name.</source>
        <translation>地點名稱中不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Digital number %1 is not allowed in location name.</source>
        <translation>地點名稱中不允許使用數字 %1。</translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation>該名稱已存在</translation>
    </message>
    <message>
        <source>The Instruction and Photo cannot leave all fields empty</source>
        <translation>介紹和圖片不能都為空</translation>
    </message>
    <message>
        <source>The text and image cannot be both empty</source>
        <translation>文字和圖片不能都為空</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation>圖片數據有誤，請更換</translation>
    </message>
    <message>
        <source>The video introduction  cannot be empty</source>
        <translation>視頻介紹不能為空</translation>
    </message>
    <message>
        <source>The music cannot be empty.</source>
        <translation>音樂不能為空。</translation>
    </message>
    <message>
        <source>The video cannot be empty.</source>
        <translation>視頻不能為空。</translation>
    </message>
</context>
<context>
    <name>MapInfoBox</name>
    <message>
        <source>Map information </source>
        <translation>地圖信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>MapNode</name>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation>導入地圖失敗。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>導出地圖</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到機器人</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>touring route</source>
        <translation>導覽路線</translation>
    </message>
    <message>
        <source>Tour roadmap</source>
        <translation>導覽路線圖</translation>
    </message>
    <message>
        <source>The map name can&apos;t be empty</source>
        <translation>地圖名稱不能為空</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>The name has already existed </source>
        <translation>該名稱已存在</translation>
    </message>
    <message>
        <source>Failed. Missing the original map</source>
        <translation>失敗，缺少原始地圖</translation>
    </message>
    <message>
        <source>Failed. Missing the exported map</source>
        <translation>失敗，缺少導出的地圖</translation>
    </message>
    <message>
        <source>Failed.A same map already exist</source>
        <translation>失敗，已存在相同的地圖</translation>
    </message>
    <message>
        <source>Failed. Please check the map file </source>
        <translation>失敗，請檢查地圖文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>Import map failed. Path %1 not exist.</source>
        <translation>導入地圖失敗，路徑 %1 不存在。</translation>
    </message>
    <message>
        <source>Export map successfully.</source>
        <translation>導出地圖成功。</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>導出地圖</translation>
    </message>
    <message>
        <source>Export map failed. Failed to copy media files.</source>
        <translation>導出地圖失敗，複製媒體文件失敗。</translation>
    </message>
    <message>
        <source>Export map failed.Directory %1 has existed.</source>
        <translation>導出地圖失敗，目錄 %1 已存在。</translation>
    </message>
    <message>
        <source>Export failed, map configuration file missing</source>
        <translation>導出失敗，缺少地圖配置文件</translation>
    </message>
    <message>
        <source>Export failed, original picture missing</source>
        <translation>導出失敗，缺少原始圖片</translation>
    </message>
    <message>
        <source>Export failed, optimized picture missing</source>
        <translation>導出失敗，缺少優化後的圖片</translation>
    </message>
    <message>
        <source>Export failed, map file with interpreted missing </source>
        <translation>導出失敗，缺少解析後的地圖文件</translation>
    </message>
    <message>
        <source>Export failed, original map file missing</source>
        <translation>導出失敗，缺少原始地圖文件</translation>
    </message>
    <message>
        <source>Export map failed. Media files do not exist.</source>
        <translation>導出地圖失敗，媒體文件不存在。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在導出...</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Please choose the map to be imported</source>
        <translation>請選擇要導入的地圖</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No map. Import a map first </source>
        <translation>暫無地圖，請先導入地圖</translation>
    </message>
    <message>
        <source>Please choose the map to be imported </source>
        <translation>請選擇要導入的地圖</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation>同步地圖</translation>
    </message>
    <message>
        <source>Map[%1]Route[%2]Field of Tour Introduction is required:%3</source>
        <translation>地圖[%1]路線[%2]導覽介紹為必填項：%3</translation>
    </message>
    <message>
        <source>Sync Maps</source>
        <translation>同步地圖</translation>
    </message>
    <message>
        <source>Please select one map at least.</source>
        <translation>請至少選擇一張地圖。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation>導入地圖失敗。</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Android and Ros connection error</source>
        <translation>Android 與 ROS 連接錯誤</translation>
    </message>
    <message>
        <source>No position data</source>
        <translation>沒有位置數據</translation>
    </message>
    <message>
        <source>Subscribe location failed</source>
        <translation>訂閱位置失敗</translation>
    </message>
    <message>
        <source>Subscribe malfunction information failed</source>
        <translation>訂閱故障信息失敗</translation>
    </message>
    <message>
        <source>Subscribe charge information failed</source>
        <translation>訂閱充電信息失敗</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Charging fail</source>
        <translation>充電失敗</translation>
    </message>
    <message>
        <source>Get off charge pile fail</source>
        <translation>離開充電樁失敗</translation>
    </message>
    <message>
        <source>Malfunction key:%1 value:%2</source>
        <translation>故障鍵：%1 值：%2</translation>
    </message>
    <message>
        <source>Normal online</source>
        <translation>在線正常</translation>
    </message>
    <message>
        <source>Malfunction list</source>
        <translation>故障列表</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>電量低</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Get charging pile data</source>
        <translation>獲取充電樁數據</translation>
    </message>
    <message>
        <source>The charging pile data is inconsistent with the server, please update your map</source>
        <translation>充電樁數據與服務器不一致，請更新地圖</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>The location file of this map is damaged. Changes will not be saved.</source>
        <translation>該地圖的地點文件已損壞，修改將不會保存。</translation>
    </message>
    <message>
        <source>Check charging pile status</source>
        <translation>正在檢查充電樁狀態</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
</context>
<context>
    <name>MapViewPage</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地圖</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Confirm to refresh robot status?</source>
        <translation>確認刷新機器人狀態？</translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation>同步地圖</translation>
    </message>
    <message>
        <source>Introduction of tourism %3 of roadmap %2 in %1 can not be empty.</source>
        <translation>%1 中路線 %2 的導覽點 %3 的介紹不能為空。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Add to the roadmap first</source>
        <translation>請先添加到路線</translation>
    </message>
    <message>
        <source>Viewing</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到機器人</translation>
    </message>
    <message>
        <source>Refresh robot status</source>
        <translation>刷新機器人狀態</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地點</translation>
    </message>
</context>
<context>
    <name>MarkAddBox</name>
    <message>
        <source>add a location</source>
        <translation>添加地點</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="vanished">不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>添加地點</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MarkEditorBox</name>
    <message>
        <source>Edit the location</source>
        <translation>編輯地點</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save the modification ?</source>
        <translation>是否保存修改？</translation>
    </message>
    <message>
        <source>Delete the location</source>
        <translation>刪除地點</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>確定要刪除該地點嗎？</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="vanished">不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>No more than 16 characters </source>
        <translation>不超過16個字符</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select a audio/video</source>
        <translation>選擇音頻/視頻</translation>
    </message>
</context>
<context>
    <name>MarkNode</name>
    <message>
        <source>
Occupied:%1 hour %2 min %3 sec</source>
        <translation>
已佔用：%1 小時 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>Modify charging pile information</source>
        <translation>修改充電樁信息</translation>
    </message>
    <message>
        <source>Some charging piles are locked, you cannot modify charging pile information</source>
        <translation>部分充電樁已鎖定，無法修改充電樁信息</translation>
    </message>
</context>
<context>
    <name>MarkNodeMediaDelegate</name>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>圖片數據有誤</translation>
    </message>
    <message>
        <source>Photo Delay(0-60S)</source>
        <translation>圖片停留(0-60秒)</translation>
    </message>
    <message>
        <source>Pic. Delay:%1 S</source>
        <translation>圖片停留：%1 秒</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音頻</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation>刪除圖片</translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation>更換圖片</translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation>更換視頻</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation>置底</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>置底</translation>
    </message>
</context>
<context>
    <name>MarkNodeMenu</name>
    <message>
        <source>Edit the location</source>
        <translation>編輯地點</translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation>刪除地點</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>確定要刪除該地點嗎？</translation>
    </message>
    <message>
        <source>Unlocking charging pile</source>
        <translation>解鎖充電樁</translation>
    </message>
    <message>
        <source>Please confirm that the charging pile is not occupied</source>
        <translation>請確認充電樁未被佔用</translation>
    </message>
</context>
<context>
    <name>MediaCopy</name>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
</context>
<context>
    <name>MediaItemList</name>
    <message>
        <source>Choose Files</source>
        <translation>選擇文件</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation>選擇視頻</translation>
    </message>
    <message>
        <source>Choose audio/video</source>
        <translation>選擇音頻/視頻</translation>
    </message>
    <message>
        <source>Select a audio</source>
        <translation>選擇音頻</translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation>添加語音文字和圖片</translation>
    </message>
    <message>
        <source>Add a video</source>
        <translation>添加視頻</translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation>添加視頻和音頻</translation>
    </message>
    <message>
        <source>The video size should be less than 100M</source>
        <translation>視頻大小應小於100M</translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation>選擇圖片</translation>
    </message>
</context>
<context>
    <name>MotionPad</name>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation>底盤運動已關閉&lt;br&gt;此功能無法使用</translation>
    </message>
    <message>
        <source>Robot moves</source>
        <translation>機器人移動</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>視角</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>MotionSettings</name>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>運動設置</translation>
    </message>
    <message>
        <source>Enabling arms function</source>
        <translation>正在開啟手臂功能</translation>
    </message>
    <message>
        <source>Disabling arms function</source>
        <translation>正在關閉手臂功能</translation>
    </message>
    <message>
        <source>Enabling chassis movement</source>
        <translation>正在開啟底盤運動</translation>
    </message>
    <message>
        <source>Disabling chassis movement</source>
        <translation>正在關閉底盤運動</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
    <message>
        <source>Setting robot motion state timeout</source>
        <translation>設置機器人運動狀態逾時</translation>
    </message>
    <message>
        <source>Arm action</source>
        <translation>手臂動作</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s head and waist were enabled,&lt;br&gt;arms were disabled, dancing function was forbiddened</source>
        <translation>關閉說明：機器人頭部和腰部可用，&lt;br&gt;手臂被禁用，跳舞功能被禁止</translation>
    </message>
    <message>
        <source>Chassis movement</source>
        <translation>底盤運動</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s chassis was disabled,movement&lt;br&gt;navigation and visit functions were disabled</source>
        <translation>關閉說明：機器人底盤被禁用，移動、&lt;br&gt;導航和參觀功能被禁用</translation>
    </message>
</context>
<context>
    <name>MovraComboBox</name>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>NoAdPage</name>
    <message>
        <source>Sorry,no ads was added yet.</source>
        <translation>抱歉，還沒有添加廣告。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>NoTimerSetPage</name>
    <message>
        <source>No timer yet.</source>
        <translation>還沒有定時。</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>PerformSummary</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation>已失效，請重新選擇</translation>
    </message>
    <message>
        <source>Face[%1]</source>
        <translation>表情[%1]</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>視頻：%1</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>說話</translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation>圖片延時：%1秒</translation>
    </message>
</context>
<context>
    <name>PlayModeMenu</name>
    <message>
        <source>No Loop</source>
        <translation>不循環</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>單曲循環</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>順序播放</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuickTalkList</name>
    <message>
        <source>Emoji </source>
        <translation>表情 </translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>無效</translation>
    </message>
</context>
<context>
    <name>QuickTalkMenu</name>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
</context>
<context>
    <name>RbtBox</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No available robots</source>
        <translation>沒有可用的機器人</translation>
    </message>
    <message>
        <source>Choose robots</source>
        <translation>選擇機器人</translation>
    </message>
    <message>
        <source>You still can choose %1 robots</source>
        <translation>還可以選擇%1台機器人</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RbtOffline</name>
    <message>
        <source>Sorry ,the robot is controlled by another PC</source>
        <translation>抱歉，機器人正被其他電腦控制</translation>
    </message>
    <message>
        <source>Sorry,robot is upgrading.</source>
        <translation>抱歉，機器人正在升級。</translation>
    </message>
    <message>
        <source>Sorry,robot is at emergency stop</source>
        <translation>抱歉，機器人處於急停狀態</translation>
    </message>
    <message>
        <source>Sorry, E-skin is displayed on the robot</source>
        <translation>抱歉，機器人正在顯示電子皮膚</translation>
    </message>
    <message>
        <source>Sorry ,please re-link the robot </source>
        <translation>抱歉，請重新綁定機器人</translation>
    </message>
    <message>
        <source>Sorry ,the robot has gone offline</source>
        <translation>抱歉，機器人已離線</translation>
    </message>
</context>
<context>
    <name>RemoteCtrl</name>
    <message>
        <source>Robot not connected yet </source>
        <translation>機器人尚未連線</translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation>機器人尚未綁定</translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation>資料無效</translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation>機器人內部錯誤</translation>
    </message>
    <message>
        <source>Oops. There&apos;re blocks on the way</source>
        <translation>糟糕，前方有障礙物</translation>
    </message>
    <message>
        <source>Invalid, please send another action, or update software!</source>
        <translation>無效，請傳送其他動作或更新軟體！</translation>
    </message>
    <message>
        <source>Error occurred!</source>
        <translation>發生錯誤！</translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation>提示：離線</translation>
    </message>
    <message>
        <source>The robot has gone offline. Please check your network</source>
        <translation>機器人已離線，請檢查網路</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation>提示：升級中</translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation>機器人正在升級，退出視訊通話！</translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP</source>
        <translation>提示：急停</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit video chat!</source>
        <translation>機器人處於急停狀態，退出視訊通話！</translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation>提示：底盤急停</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation>底盤處於急停狀態，退出視訊通話！</translation>
    </message>
</context>
<context>
    <name>RemoteCtrlForm</name>
    <message>
        <source>Unable to open the CCTV </source>
        <translation>無法開啟監控</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>重新開啟</translation>
    </message>
    <message>
        <source>Quit from remote control?</source>
        <translation>退出遠端控制？</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>網路已中斷，請先連線網路</translation>
    </message>
</context>
<context>
    <name>RemoteCtrlView</name>
    <message>
        <source>Emoji </source>
        <translation type="vanished">表情 </translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="vanished">動作</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation type="vanished">語音</translation>
    </message>
    <message>
        <source>The CCTV has been turned off</source>
        <translation>監控已關閉</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>傳送中...</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation>指令衝突！</translation>
    </message>
    <message>
        <source>arm motion closed&lt;br&gt;this function was forbidden</source>
        <translation>手臂運動已關閉&lt;br&gt;此功能被禁止</translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation>正在執行…請稍候。</translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation>傳送成功！</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>請求失敗</translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation>正在載入舞蹈列表</translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation>正在載入音樂列表</translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation>正在載入影片列表</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>逾時！</translation>
    </message>
    <message>
        <source>Remotely controlling the robot </source>
        <translation>正在遠端控制機器人 </translation>
    </message>
    <message>
        <source>Turning on the CCTV </source>
        <translation>正在開啟監控</translation>
    </message>
    <message>
        <source>Choose to hide the monitor icon</source>
        <translation>選擇隱藏監控圖示</translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation>選擇顯示監控圖示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>舞蹈</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>No Loop</source>
        <translation type="vanished">不循環</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="vanished">單曲循環</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="vanished">隨機播放</translation>
    </message>
    <message>
        <source>In order</source>
        <translation type="vanished">順序播放</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="vanished">無效</translation>
    </message>
</context>
<context>
    <name>RemoteNavPage</name>
    <message>
        <source>Failed to start navigation.</source>
        <translation>啟動導航失敗。</translation>
    </message>
    <message>
        <source>The navigation is successful</source>
        <translation>導航成功</translation>
    </message>
    <message>
        <source>Stop navigation successfully.</source>
        <translation>已停止導航。</translation>
    </message>
    <message>
        <source>There is an obstacle</source>
        <translation>前方有障礙物</translation>
    </message>
    <message>
        <source>Navigation failed.Please get the robot location firstly.</source>
        <translation>導航失敗。請先獲取機器人位置。</translation>
    </message>
    <message>
        <source>The navigation failure, location cannot be reached</source>
        <translation>導航失敗，無法到達該位置</translation>
    </message>
    <message>
        <source>Navigation device conflict, please use navigation later</source>
        <translation>導航設備衝突，請稍後使用導航</translation>
    </message>
    <message>
        <source>Start navigation timeout</source>
        <translation>啟動導航逾時</translation>
    </message>
    <message>
        <source>Stop navigation failed.</source>
        <translation>停止導航失敗。</translation>
    </message>
    <message>
        <source>Stop navigation timeout</source>
        <translation>停止導航逾時</translation>
    </message>
    <message>
        <source>Load map timeout</source>
        <translation>載入地圖逾時</translation>
    </message>
    <message>
        <source>Request robot location timeout</source>
        <translation>請求機器人位置逾時</translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation>機器人已離線</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>機器人位置</translation>
    </message>
    <message>
        <source>No map available.</source>
        <translation>沒有可用的地圖。</translation>
    </message>
    <message>
        <source>No robot location information. Please get location on the robot end first</source>
        <translation>沒有機器人位置資訊。請先在機器人端獲取位置</translation>
    </message>
    <message>
        <source>navigating to %1 ...</source>
        <translation>正在導航到%1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>米</translation>
    </message>
</context>
<context>
    <name>RoadmapTab</name>
    <message>
        <source>No roadmap</source>
        <translation>暫無路線</translation>
    </message>
    <message>
        <source>Please add a roadmap</source>
        <translation>請添加路線</translation>
    </message>
    <message>
        <source>Add a roadmap</source>
        <translation>添加路線</translation>
    </message>
</context>
<context>
    <name>RobotBox</name>
    <message>
        <source>(connected by other device)</source>
        <translation>（已被其他設備連接）</translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation>（升級中）</translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation>（急停）</translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation>（電子皮膚）</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>（離線）</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation>沒有可同步的機器人</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The original plan will be covered after synchronization.Continue?</source>
        <translation>同步後將覆蓋原有方案，是否繼續？</translation>
    </message>
    <message>
        <source>Welcome scheme</source>
        <translation>迎賓方案</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定時任務</translation>
    </message>
    <message>
        <source>Q&amp;A settings</source>
        <translation>問答設置</translation>
    </message>
    <message>
        <source>Select robots to sync to</source>
        <translation>選擇要同步的機器人</translation>
    </message>
    <message>
        <source>The previous scheme will be replaced by the new one after sync</source>
        <translation>同步後新方案將替換原有方案</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Only take effect on the corresponding version after synchronization</source>
        <translation>同步後僅對相應版本生效</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>RobotCtrl</name>
    <message>
        <source>Current: %1%, Used: %2 h %3 min, Estimated: %4 h %5 min</source>
        <translation>目前電量：%1%，已使用：%2小時%3分鐘，預計可用：%4小時%5分鐘</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男聲</translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation>Samantha</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女聲</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation>機器人已被占用</translation>
    </message>
    <message>
        <source>Connection parameters error </source>
        <translation>連線參數錯誤</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>沒有機器人，請先綁定機器人</translation>
    </message>
    <message>
        <source>Failed. There was a robot internal error</source>
        <translation>失敗，機器人內部發生錯誤</translation>
    </message>
    <message>
        <source>Failed. Company name mismatch</source>
        <translation>失敗，公司名稱不符</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Disconnection parameters error </source>
        <translation>中斷連線參數錯誤</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在尋找充電座</translation>
    </message>
    <message>
        <source>Getting on the charge dock</source>
        <translation>正在對接充電座</translation>
    </message>
    <message>
        <source>Start charging. The robot has powered off automatically </source>
        <translation>開始充電，機器人已自動關機</translation>
    </message>
    <message>
        <source>Unable to dock to charge pile </source>
        <translation>無法對接充電座</translation>
    </message>
    <message>
        <source>No charge dock location</source>
        <translation>沒有充電座位置</translation>
    </message>
    <message>
        <source>Unable to find the charge dock </source>
        <translation>找不到充電座</translation>
    </message>
    <message>
        <source>Unable to dock to the charge dock </source>
        <translation>無法停靠到充電座</translation>
    </message>
    <message>
        <source>Robot is already charging</source>
        <translation>機器人已在充電中</translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation>機器人尚未綁定</translation>
    </message>
    <message>
        <source>Failed to lock the robot.</source>
        <translation>鎖定機器人失敗。</translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation>資料無效</translation>
    </message>
</context>
<context>
    <name>RobotList</name>
    <message>
        <source>No robot</source>
        <translation>尚無機器人</translation>
    </message>
    <message>
        <source>Link a robot now!</source>
        <translation>立即綁定機器人！</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>刪除機器人</translation>
    </message>
</context>
<context>
    <name>RobotListPanel</name>
    <message>
        <source>Robot List</source>
        <translation>機器人列表</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>刪除機器人</translation>
    </message>
</context>
<context>
    <name>RobotLocationNode</name>
    <message>
        <source>Battery</source>
        <translation>電量</translation>
    </message>
    <message>
        <source>Control robot</source>
        <translation>控制機器人</translation>
    </message>
</context>
<context>
    <name>RobotNode</name>
    <message>
        <source>Current location</source>
        <translation>當前位置</translation>
    </message>
</context>
<context>
    <name>RobotPage</name>
    <message>
        <source>occupied</source>
        <translation>已占用</translation>
    </message>
    <message>
        <source>in use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>upgrading</source>
        <translation>升級中</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>緊急停止</translation>
    </message>
    <message>
        <source>E-skin</source>
        <translation>電子皮膚</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation>請輸入序號</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Invalid serial number </source>
        <translation>序號無效</translation>
    </message>
    <message>
        <source>Unmatched company name</source>
        <translation>公司名稱不符</translation>
    </message>
    <message>
        <source>Unmatched password </source>
        <translation>密碼不符</translation>
    </message>
    <message>
        <source>Internal robot error </source>
        <translation>機器人內部錯誤</translation>
    </message>
    <message>
        <source>Please connect to network first</source>
        <translation>請先連上網路</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>刪除機器人</translation>
    </message>
    <message>
        <source>The robot is under control. Please exit control first.</source>
        <translation>機器人正在控制中，請先結束控制。</translation>
    </message>
    <message>
        <source>Confirm to deletion of robot %1?</source>
        <translation>確定要刪除機器人 %1 嗎？</translation>
    </message>
    <message>
        <source>Delete the robot successfully.</source>
        <translation>機器人已刪除。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
</context>
<context>
    <name>RobotPageCtrl</name>
    <message>
        <source>Disconnecting</source>
        <translation>正在中斷連線</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>運動設定</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation>取得機器人運動設定失敗</translation>
    </message>
    <message>
        <source>Charging was cancelled</source>
        <translation>已取消充電</translation>
    </message>
    <message>
        <source>Cancel Charging failed</source>
        <translation>取消充電失敗</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>title</comment>
        <translation>目前位置</translation>
    </message>
    <message>
        <source>The robot has powered off</source>
        <translation>機器人已關機</translation>
    </message>
    <message>
        <source>The robot was unable to power off </source>
        <translation>機器人無法關機</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connection timed out </source>
        <translation>連線逾時</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Disconnection timed out</source>
        <translation>中斷連線逾時</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings timeout</source>
        <translation>取得機器人運動設定逾時</translation>
    </message>
    <message>
        <source>Request for robot location timeout.</source>
        <translation>取得機器人位置逾時。</translation>
    </message>
    <message>
        <source>Switching robot language timeout</source>
        <translation>切換機器人語言逾時</translation>
    </message>
    <message>
        <source>Power off timed out</source>
        <translation>關機逾時</translation>
    </message>
    <message>
        <source>Movra the Robot </source>
        <translation>Movra 機器人</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>遠端控制</translation>
    </message>
    <message>
        <source>Custom Service</source>
        <translation>客服</translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation>抱歉，未偵測到可用的攝影機。</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>機器人位置</translation>
    </message>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation>底盤運動已關閉&lt;br&gt;此功能無法使用</translation>
    </message>
    <message>
        <source>getting location...</source>
        <translation>正在取得位置...</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <translation>運動設定</translation>
    </message>
    <message>
        <source>Remote Charge</source>
        <translation>遠端充電</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Setting language...</source>
        <translation>正在設定語言...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm charging</source>
        <translation>確認充電</translation>
    </message>
    <message>
        <source>The robot will power off during charging. Do you really want to let the robot go charging?</source>
        <translation>機器人充電時會關機。確定要讓機器人去充電嗎？</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在尋找充電座</translation>
    </message>
    <message>
        <source>Shut down the robot?</source>
        <translation>確定要將機器人關機嗎？</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在關機</translation>
    </message>
</context>
<context>
    <name>RobotPageOffline</name>
    <message>
        <source>Sorry,please re-link the robot </source>
        <translation>抱歉，請重新綁定機器人</translation>
    </message>
    <message>
        <source>Sorry,the robot has gone offline</source>
        <translation>抱歉，機器人已離線</translation>
    </message>
</context>
<context>
    <name>RobotStatus</name>
    <message>
        <source>Robot is upgrading, quit the remote connection</source>
        <translation>機器人正在升級，已結束遠端連線</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit the remote connection.</source>
        <translation>機器人已緊急停止，已結束遠端連線。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit the remote connection</source>
        <translation>底盤已緊急停止，已結束遠端連線</translation>
    </message>
    <message>
        <source>E-skin is displayed on the robot</source>
        <translation>機器人正在顯示電子皮膚</translation>
    </message>
    <message>
        <source>Robot is upgrading, remote connection is disabled.</source>
        <translation>機器人正在升級，無法遠端連線。</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, remote connection is disabled.</source>
        <translation>機器人已緊急停止，無法遠端連線。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, remote connection is disabled</source>
        <translation>底盤已緊急停止，無法遠端連線</translation>
    </message>
    <message>
        <source>The robot is connected by another PC</source>
        <translation>機器人已由其他電腦連線</translation>
    </message>
    <message>
        <source>The robot is in a video chat</source>
        <translation>機器人正在視訊通話</translation>
    </message>
    <message>
        <source>Start-up setting is processing on the robot </source>
        <translation>機器人正在進行開機設定</translation>
    </message>
    <message>
        <source>The robot is execting welcome scheme</source>
        <translation>機器人正在執行迎賓方案</translation>
    </message>
    <message>
        <source>The robot is playing ads</source>
        <translation>機器人正在播放廣告</translation>
    </message>
    <message>
        <source>The robot is cruising</source>
        <translation>機器人正在巡航</translation>
    </message>
    <message>
        <source>The robot is chatting</source>
        <translation>機器人正在聊天</translation>
    </message>
    <message>
        <source>The robot is playing video</source>
        <translation>機器人正在播放影片</translation>
    </message>
    <message>
        <source>The robot is playing music</source>
        <translation>機器人正在播放音樂</translation>
    </message>
    <message>
        <source>The robot is doing self-introduction</source>
        <translation>機器人正在自我介紹</translation>
    </message>
    <message>
        <source>Ficial recognition is executing on the robot</source>
        <translation>機器人正在進行人臉辨識</translation>
    </message>
    <message>
        <source>The robot is dancing</source>
        <translation>機器人正在跳舞</translation>
    </message>
    <message>
        <source>The robot is locating</source>
        <translation>機器人正在定位</translation>
    </message>
    <message>
        <source>The robot is moving</source>
        <translation>機器人正在移動</translation>
    </message>
    <message>
        <source>The robot is charging</source>
        <translation>機器人正在充電</translation>
    </message>
    <message>
        <source>The robot is visiting the area</source>
        <translation>機器人正在導覽</translation>
    </message>
    <message>
        <source>Logged out for unknown reason.(Please check your network.)</source>
        <translation>因不明原因已登出。（請檢查網路。）</translation>
    </message>
    <message>
        <source>User logout</source>
        <translation>使用者已登出</translation>
    </message>
    <message>
        <source>Network problem</source>
        <translation>網路問題</translation>
    </message>
    <message>
        <source>This account has logged in throughh another device</source>
        <translation>此帳號已在其他裝置上登入</translation>
    </message>
    <message>
        <source>Signaling Key out of date</source>
        <translation>信令金鑰已過期</translation>
    </message>
    <message>
        <source>Repeated exit</source>
        <translation>重複登出</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>不明原因</translation>
    </message>
    <message>
        <source>Rejected by server</source>
        <translation>遭伺服器拒絕</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登入失敗</translation>
    </message>
    <message>
        <source>Message send failed,unknown error</source>
        <translation>訊息傳送失敗，不明錯誤</translation>
    </message>
    <message>
        <source>Sending message timeout</source>
        <translation>訊息傳送逾時</translation>
    </message>
    <message>
        <source>Please check the enterprice account</source>
        <translation>請檢查企業帳號</translation>
    </message>
    <message>
        <source>Query channel user numbers timeout</source>
        <translation>查詢頻道使用者人數逾時</translation>
    </message>
    <message>
        <source>Logged out for unknown reason</source>
        <translation>因不明原因已登出</translation>
    </message>
    <message>
        <source>kicked out by the administrator</source>
        <translation>遭管理員強制登出</translation>
    </message>
    <message>
        <source>You have not login the enterprise account</source>
        <translation>尚未登入企業帳號</translation>
    </message>
    <message>
        <source>Get kicked out of the channel when you log out</source>
        <translation>登出時遭移出頻道</translation>
    </message>
    <message>
        <source>Logged out caused by network problem</source>
        <translation>因網路問題已登出</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>呼叫失敗</translation>
    </message>
    <message>
        <source>Repeated call</source>
        <translation>重複呼叫</translation>
    </message>
    <message>
        <source>The receiver is offline</source>
        <translation>對方不在線上</translation>
    </message>
    <message>
        <source>Call timeout</source>
        <translation>呼叫逾時</translation>
    </message>
    <message>
        <source>Please login</source>
        <translation>請登入</translation>
    </message>
    <message>
        <source>Failed to call parameter</source>
        <translation>呼叫參數錯誤</translation>
    </message>
    <message>
        <source>Robot status %1</source>
        <translation>機器人狀態 %1</translation>
    </message>
    <message>
        <source>false
</source>
        <translation>失敗
</translation>
    </message>
    <message>
        <source>failed to send message
</source>
        <translation>訊息傳送失敗
</translation>
    </message>
    <message>
        <source>Reason:unknown</source>
        <translation>原因：不明</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
</context>
<context>
    <name>RobotTalkPage</name>
    <message>
        <source>Current robot:</source>
        <translation>當前機器人：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更換</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Getting content...</source>
        <translation>正在獲取內容...</translation>
    </message>
    <message>
        <source>Please choose a robot</source>
        <translation>請選擇機器人</translation>
    </message>
    <message>
        <source>Select Robot</source>
        <translation>選擇機器人</translation>
    </message>
    <message>
        <source>Get local q&amp;a</source>
        <translation>獲取本地問答</translation>
    </message>
    <message>
        <source>Waiting for data, please wait</source>
        <translation>正在等待資料，請稍候</translation>
    </message>
</context>
<context>
    <name>RoutineNameBox</name>
    <message>
        <source>Name the roadmap</source>
        <translation>為路線命名</translation>
    </message>
    <message>
        <source>Please enter the roadmap name</source>
        <translation>請輸入路線名稱</translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation>該名稱已存在</translation>
    </message>
    <message>
        <source>The name has existed </source>
        <translation>該名稱已存在</translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>No more than 12 characters.</source>
        <translation>不超過12個字符。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SchemeEditPage</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete all content of system default ads is not allowed.</source>
        <translation>不允許刪除系統默認的全部內容。</translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation>選擇視頻</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>Edit/%1</source>
        <translation>編輯/%1</translation>
    </message>
    <message>
        <source>Add/%1</source>
        <translation>添加/%1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>說話</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>輸入</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation>已失效，請重新選擇</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>視頻：%1</translation>
    </message>
    <message>
        <source>Click the right side to choose</source>
        <translation>點擊右側選擇</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視頻</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation>圖片延時</translation>
    </message>
    <message>
        <source>Continue display time after speaking finished</source>
        <translation>說話結束後繼續顯示的時間</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Language and video may conflict, please use carefully</source>
        <translation>語音和視頻可能衝突，請謹慎使用</translation>
    </message>
    <message>
        <source>Notice: $name$ in the vioce  represent the user name recognized by the robot</source>
        <translation>提示：語音中的 $name$ 代表機器人識別到的用戶名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please select a picture</source>
        <translation>請選擇圖片</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>圖片數據錯誤</translation>
    </message>
    <message>
        <source>Video documents is recommeded to be less than 30M</source>
        <translation>視頻文件建議小於30M</translation>
    </message>
</context>
<context>
    <name>SelectUserPage</name>
    <message>
        <source>Choose user</source>
        <translation>選擇用戶</translation>
    </message>
    <message>
        <source>Stranger</source>
        <translation>陌生人</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Super Admin</source>
        <translation>超級管理員</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SelectionBox</name>
    <message>
        <source>Apply  all</source>
        <translation>套用至全部</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SingleCtrlPage</name>
    <message>
        <source>Unable to turn on the surveillance footage!</source>
        <translation>無法開啟監控畫面！</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Woman Voice</source>
        <translation>女聲</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>語音</translation>
    </message>
</context>
<context>
    <name>SingleRobotBox</name>
    <message>
        <source>(occupied)</source>
        <translation>（已占用）</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>（離線）</translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation>（升級中）</translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation>（緊急停止）</translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation>（電子皮膚）</translation>
    </message>
    <message>
        <source>Select robot</source>
        <translation>選擇機器人</translation>
    </message>
    <message>
        <source>No robot is available</source>
        <translation>沒有可用的機器人</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SpeedBar</name>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
</context>
<context>
    <name>SwitchButton</name>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Map/</source>
        <translation>地圖/</translation>
    </message>
    <message>
        <source>Music/</source>
        <translation>音樂/</translation>
    </message>
    <message>
        <source>Video/</source>
        <translation>視頻/</translation>
    </message>
    <message>
        <source>Pictures/</source>
        <translation>圖片/</translation>
    </message>
    <message>
        <source>Ad/</source>
        <translation>廣告/</translation>
    </message>
    <message>
        <source>Q&amp;A/</source>
        <translation>問答/</translation>
    </message>
    <message>
        <source>User/</source>
        <translation>用戶/</translation>
    </message>
    <message>
        <source>Waiting for upload</source>
        <translation>等待上傳</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上傳中</translation>
    </message>
    <message>
        <source>Waiting for sync</source>
        <translation>等待同步</translation>
    </message>
    <message>
        <source>Syncing </source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Completed </source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Partly completed</source>
        <translation>部分完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>Process interrupted, are you sure you want to quit?</source>
        <translation>同步將被中斷，確定要退出嗎？</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation>%1 已過期，請重新同步。</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允許使用字符 %1。</translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation>沒有可同步的機器人</translation>
    </message>
    <message>
        <source>Sync List</source>
        <translation>同步列表</translation>
    </message>
    <message>
        <source>Please select the files to sync</source>
        <translation>請選擇要同步的文件</translation>
    </message>
    <message>
        <source>Sync to other robots </source>
        <translation>同步到其他機器人</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Robot Name</source>
        <translation>機器人</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>No file in syncing </source>
        <translation>沒有正在同步的文件</translation>
    </message>
    <message>
        <source>No Synced File </source>
        <translation>沒有已同步的文件</translation>
    </message>
</context>
<context>
    <name>SyncWork</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1
Failed to connect the robot</source>
        <translation>%1
連接機器人失敗</translation>
    </message>
    <message>
        <source>%1
Unmatched company name</source>
        <translation>%1
企業名稱不匹配</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>無法打開文件 %1</translation>
    </message>
    <message>
        <source>%1
The map format is not compatible with the robot. Please change another map</source>
        <translation>%1
地圖格式與機器人不兼容，請更換其他地圖</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Robot %1 is unavailable.</source>
        <translation>機器人 %1 不可用。</translation>
    </message>
</context>
<context>
    <name>SyncingItem</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢復</translation>
    </message>
</context>
<context>
    <name>TTSEditItem</name>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播報內容</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>TalkDialog</name>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter ...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超過10個字元</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>The title can&apos;t be empty</source>
        <translation>標題不能為空</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty </source>
        <translation>內容不能為空</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TalkEditPage</name>
    <message>
        <source>Copy q&amp;a</source>
        <translation>複製問答</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超過30個字元</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超過10個字元</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Add Motion</source>
        <translation>新增動作</translation>
    </message>
    <message>
        <source>No more than 10 motions!</source>
        <translation>動作不能超過10個！</translation>
    </message>
    <message>
        <source>Add command</source>
        <translation>新增語音指令</translation>
    </message>
    <message>
        <source>No more than 10 commands!</source>
        <translation>語音指令不能超過10條！</translation>
    </message>
    <message>
        <source>Add tts</source>
        <translation>新增播報內容</translation>
    </message>
    <message>
        <source>No more than 10 ttses!</source>
        <translation>播報內容不能超過10條！</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>Special characters %1 is not allowed</source>
        <translation>不允許使用特殊字元 %1</translation>
    </message>
    <message>
        <source>The picture size is over 1M</source>
        <translation>圖片大小超過1M</translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <source>The Q&amp;A name already exists</source>
        <translation>問答名稱已存在</translation>
    </message>
    <message>
        <source>Command/Tts cannot be empty</source>
        <translation>語音指令/播報內容不能為空</translation>
    </message>
    <message>
        <source>Command cannot be empty</source>
        <translation>語音指令不能為空</translation>
    </message>
    <message>
        <source>Tts cannot be empty</source>
        <translation>播報內容不能為空</translation>
    </message>
    <message>
        <source>Repeat command</source>
        <translation>語音指令重複</translation>
    </message>
    <message>
        <source>The command length is at least 2</source>
        <translation>語音指令至少2個字元</translation>
    </message>
    <message>
        <source>The tts length is at least 2</source>
        <translation>播報內容至少2個字元</translation>
    </message>
    <message>
        <source>Picture error. Please replace it.</source>
        <translation>圖片錯誤，請更換。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save the edit?</source>
        <translation>是否儲存編輯？</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>files(*.jpg *.png *.bmp *.jpeg)</source>
        <translation>檔案(*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>Q&amp;A Name</source>
        <translation>問答名稱</translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>face:</source>
        <translation>表情：</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>載入中...</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>語音指令</translation>
    </message>
    <message>
        <source>2-100 characters</source>
        <translation>2-100個字元</translation>
    </message>
    <message>
        <source>2-30 characters</source>
        <translation>2-30個字元</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播報內容</translation>
    </message>
    <message>
        <source>2-600 characters</source>
        <translation>2-600個字元</translation>
    </message>
    <message>
        <source>2-300 characters</source>
        <translation>2-300個字元</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
</context>
<context>
    <name>TalkList</name>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation>複製到自訂區</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>TalkMainPage</name>
    <message>
        <source>Getting data again</source>
        <translation>重新獲取資料</translation>
    </message>
    <message>
        <source>Delete local q&amp;a</source>
        <translation>刪除本地問答</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this q&amp;a?</source>
        <translation>確定要刪除該問答嗎？</translation>
    </message>
    <message>
        <source>Delete local Q&amp;A</source>
        <translation>刪除本地問答</translation>
    </message>
    <message>
        <source>Please select the local Q&amp;A  to delete</source>
        <translation>請選擇要刪除的本地問答</translation>
    </message>
    <message>
        <source>Please select the local q&amp;a to delete</source>
        <translation>請選擇要刪除的本地問答</translation>
    </message>
    <message>
        <source>Are you sure to delete this %1 local Q&amp;A?</source>
        <translation>確定要刪除這%1條本地問答嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this %1 local q&amp;a?</source>
        <translation>確定要刪除這%1條本地問答嗎？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Create copy</source>
        <translation>建立副本</translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation>複製到自訂區</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Q&amp;A name &lt;</source>
        <translation>問答名稱 &lt;</translation>
    </message>
    <message>
        <source>&gt; has existed, replace it or not?</source>
        <translation>&gt; 已存在，是否取代？</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>正在複製</translation>
    </message>
    <message>
        <source>Please select the robot Q&amp;A you want to copy</source>
        <translation>請選擇要複製的機器人問答</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在導入</translation>
    </message>
    <message>
        <source>The Q&amp;A name &quot;</source>
        <translation>問答名稱「</translation>
    </message>
    <message>
        <source>&quot; exists,replace it or not?</source>
        <translation>」已存在，是否取代？</translation>
    </message>
    <message>
        <source>Successfully import/copy Q&amp;A</source>
        <translation>問答導入/複製成功</translation>
    </message>
    <message>
        <source>(%1 rows skipped, %2 cells left empty)</source>
        <translation>（略過%1行，清空%2個儲存格）</translation>
    </message>
    <message>
        <source>Failed to resolve Excel file:</source>
        <translation>解析Excel檔案失敗：</translation>
    </message>
    <message>
        <source>Failed to check Q&amp;A name:</source>
        <translation>檢查問答名稱失敗：</translation>
    </message>
    <message>
        <source>Failed to save Q&amp;A data</source>
        <translation>儲存問答資料失敗</translation>
    </message>
    <message>
        <source>Sync local q&amp;a</source>
        <translation>同步本地問答</translation>
    </message>
    <message>
        <source>Please select a local q&amp;a before sync</source>
        <translation>同步前請選擇本地問答</translation>
    </message>
    <message>
        <source>exceed the max limit, unable to synchronize</source>
        <translation>超過最大數量，無法同步</translation>
    </message>
    <message>
        <source>Command conflict, sync failed</source>
        <translation>語音指令衝突，同步失敗</translation>
    </message>
    <message>
        <source>Number of conflicts:</source>
        <translation>衝突數量：</translation>
    </message>
    <message>
        <source>conflict details &lt;p&gt;</source>
        <translation>衝突詳情 &lt;p&gt;</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>robot side</source>
        <translation>機器人端</translation>
    </message>
    <message>
        <source>Hint: All Q&amp;A data on the robot will be synced as default</source>
        <translation>提示：機器人端的所有問答資料將預設同步</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>複製失敗</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>範本已儲存：%1</translation>
    </message>
    <message>
        <source>%1 already exists, replace it or not?</source>
        <translation>%1 已存在，是否取代？</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>範本</translation>
    </message>
    <message>
        <source>Failed to save the template</source>
        <translation>範本儲存失敗</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
</context>
<context>
    <name>TalkNode</name>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>下載中...</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>語音指令</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播報內容</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>TalkPage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation>共%1個</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this quick chat?</source>
        <translation>刪除此快捷對話？</translation>
    </message>
</context>
<context>
    <name>TalkPictureCopy</name>
    <message>
        <source>Saving...</source>
        <translation>正在儲存...</translation>
    </message>
</context>
<context>
    <name>TimeSelectButton</name>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
</context>
<context>
    <name>TimerAdChooser</name>
    <message>
        <source>Select Ad</source>
        <translation>選擇廣告</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TimerInfoPage</name>
    <message>
        <source>Music List</source>
        <translation>音樂列表</translation>
    </message>
    <message>
        <source>Video List</source>
        <translation>視頻列表</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>AD List</source>
        <translation>廣告列表</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Robot will get location automatically after auto-startup on a charging pile. You could select working mode on the robot side, and robot will start working.</source>
        <translation>機器人在充電樁上自動開機後會自動定位。您可以在機器人端選擇工作模式，機器人隨後開始工作。</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>隨機播放</translation>
    </message>
    <message>
        <source>List loop</source>
        <translation>列表循環</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定刪除嗎？</translation>
    </message>
</context>
<context>
    <name>TimerPicker</name>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TimerSettingPage</name>
    <message>
        <source>Play Music</source>
        <translation>播放音樂</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>播放視頻</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>Display Ads</source>
        <translation>播放廣告</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>充電</translation>
    </message>
    <message>
        <source>Start up</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>TourNodeEditor</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save the modification ?</source>
        <translation>是否保存修改？</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Intro. </source>
        <translation>介紹</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TourPointRow</name>
    <message>
        <source>Start</source>
        <translation>起點</translation>
    </message>
    <message>
        <source>Destination </source>
        <translation>終點</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Edit the location</source>
        <translation>編輯地點</translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation>刪除地點</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>確定要刪除該地點嗎？</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置頂</translation>
    </message>
    <message>
        <source>Bottom </source>
        <translation>置底</translation>
    </message>
</context>
<context>
    <name>TourRoutine</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete the roadmap</source>
        <translation>刪除路線</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>確定要刪除 %1 嗎？</translation>
    </message>
    <message>
        <source>Return:</source>
        <translation>返回：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>添加地點</translation>
    </message>
</context>
<context>
    <name>TypicalSettingFunc</name>
    <message>
        <source>File missing or unreadable: %1</source>
        <translation>文件缺失或無法讀取：%1</translation>
    </message>
    <message>
        <source>The package file cannot be written</source>
        <translation>無法寫入數據包文件</translation>
    </message>
    <message>
        <source>The advertisement no longer exists</source>
        <translation>廣告已不存在</translation>
    </message>
    <message>
        <source>It is not allowed to set emoji separately</source>
        <translation>不允許單獨設置表情</translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation>圖片數據錯誤，請更換</translation>
    </message>
    <message>
        <source>Please set the display duration</source>
        <translation>請設置顯示時長</translation>
    </message>
    <message>
        <source>The name cannot be null</source>
        <translation>名稱不能為空</translation>
    </message>
    <message>
        <source>The advertsing name already exists</source>
        <translation>廣告名稱已存在</translation>
    </message>
    <message>
        <source>Pic delay cannot be empty</source>
        <translation>圖片延時不能為空</translation>
    </message>
    <message>
        <source>Can&apos;t delete
</source>
        <translation>無法刪除
</translation>
    </message>
    <message>
        <source>The QAs are not synchronized:
</source>
        <translation>以下問答未同步：
</translation>
    </message>
    <message>
        <source>Command conflicted</source>
        <translation>指令衝突</translation>
    </message>
</context>
<context>
    <name>TypicalSettingPage</name>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>Plan %1</source>
        <translation>方案%1</translation>
    </message>
    <message>
        <source>Set individual as default</source>
        <translation>單人默認</translation>
    </message>
    <message>
        <source>Set Multi-peaple as Default</source>
        <translation>多人默認</translation>
    </message>
    <message>
        <source>Stranger/</source>
        <translation>陌生人/</translation>
    </message>
    <message>
        <source>Visitor/</source>
        <translation>訪客/</translation>
    </message>
    <message>
        <source>Admin/</source>
        <translation>管理員/</translation>
    </message>
    <message>
        <source>Super Admin/</source>
        <translation>超級管理員/</translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <translation>退出定時編輯</translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation>是否保存當前的定時修改？</translation>
    </message>
    <message>
        <source>Greeting mode setting</source>
        <translation>迎賓模式設置</translation>
    </message>
    <message>
        <source>Ads setting</source>
        <translation>廣告設置</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定時</translation>
    </message>
    <message>
        <source>Local Q&amp;A</source>
        <translation>本地問答</translation>
    </message>
</context>
<context>
    <name>UserContent</name>
    <message>
        <source>Loading users&apos; profile</source>
        <translation>正在載入用戶資料</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>沒有機器人，請先綁定機器人</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>載入失敗</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在儲存</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation>共%1個</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已選%1個</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>No users</source>
        <translation>沒有用戶</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>用戶</translation>
    </message>
    <message>
        <source>Timeout! Are you sure you want to re-load?</source>
        <translation>逾時！確定要重新載入嗎？</translation>
    </message>
</context>
<context>
    <name>UserEdit</name>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超過100個字元</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>請輸入姓名</translation>
    </message>
    <message>
        <source>No more than 8 characters </source>
        <translation>不超過8個字元</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>請輸入</translation>
    </message>
    <message>
        <source>No more than 5 characters </source>
        <translation>不超過5個字元</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>保密</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>請輸入...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>UserEmotions</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>You haven&apos;t created any customized emotional models </source>
        <translation>您還沒有創建任何自定義情感模型</translation>
    </message>
    <message>
        <source>Create Now !</source>
        <translation>立即創建！</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Users profile</source>
        <translation>用戶資料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性別</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備註</translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>Super Admin</source>
        <translation>超級管理員</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>訪客</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>保密</translation>
    </message>
</context>
<context>
    <name>UserTile</name>
    <message>
        <source>Details</source>
        <translation>詳情</translation>
    </message>
    <message>
        <source>Edit the profile </source>
        <translation>編輯資料</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到機器人</translation>
    </message>
</context>
<context>
    <name>VideoNode</name>
    <message>
        <source>Unmatched company name</source>
        <translation>公司名稱不符</translation>
    </message>
    <message>
        <source>Arm action off. Chatting&amp;dancing disabled</source>
        <translation>手臂動作已關閉，聊天和跳舞不可用</translation>
    </message>
    <message>
        <source>The CCTV has been turned off </source>
        <translation>監控已關閉</translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation>機器人已離線</translation>
    </message>
    <message>
        <source>Robot is upgrading</source>
        <translation>機器人正在升級</translation>
    </message>
    <message>
        <source>Robot is at emergency stop</source>
        <translation>機器人處於急停狀態</translation>
    </message>
    <message>
        <source>The chassis at emergency stop</source>
        <translation>底盤處於急停狀態</translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation>機器人已被佔用</translation>
    </message>
    <message>
        <source>Unable to turn on the CCTV</source>
        <translation>無法開啟監控</translation>
    </message>
    <message>
        <source>Turning on the CCTV</source>
        <translation>正在開啟監控</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Switch to solo-control</source>
        <translation>切換到單獨控制</translation>
    </message>
    <message>
        <source>Turn off the CCTV</source>
        <translation>關閉監控</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation>取得機器人運動設定失敗</translation>
    </message>
</context>
<context>
    <name>VoiceBar</name>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
</context>
<context>
    <name>WarnBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>WebPages</name>
    <message>
        <source>No web address is set for this page.</source>
        <translation>此頁面未設定網址。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation>你好，$name$。歡迎光臨！</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在關機</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在連線至網路</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Failed to connect to network.</source>
        <translation>網路連線失敗。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>網路錯誤</translation>
    </message>
    <message>
        <source>Getting local Q&amp;A</source>
        <translation>正在取得本機問答</translation>
    </message>
    <message>
        <source>communacation timeout</source>
        <translation>通訊逾時</translation>
    </message>
    <message>
        <source>The network is not available, please check your network Settings.</source>
        <translation>網路無法使用，請檢查網路設定。</translation>
    </message>
    <message>
        <source>Unable to connect the robot</source>
        <translation>無法連接機器人</translation>
    </message>
    <message>
        <source>Failed to get Q&amp;A data</source>
        <translation>獲取問答資料失敗</translation>
    </message>
    <message>
        <source>There is no Q&amp;A on this robot</source>
        <translation>該機器人上沒有問答</translation>
    </message>
    <message>
        <source>The robot is synchronizing data, please try again later</source>
        <translation>機器人正在同步資料，請稍後再試</translation>
    </message>
    <message>
        <source>The robot is uploading data, please try again later</source>
        <translation>機器人正在上傳資料，請稍後再試</translation>
    </message>
</context>
<context>
    <name>movra</name>
    <message>
        <source>Control video operation </source>
        <translation>視訊通話操作</translation>
    </message>
    <message>
        <source>get robot status </source>
        <translation>取得機器人狀態</translation>
    </message>
    <message>
        <source>disconnect robot </source>
        <translation>中斷機器人連線</translation>
    </message>
    <message>
        <source>get video </source>
        <translation>取得視訊</translation>
    </message>
    <message>
        <source>Get the Bounded robot </source>
        <translation>綁定機器人</translation>
    </message>
    <message>
        <source>Get the unbound robot </source>
        <translation>解除綁定機器人</translation>
    </message>
    <message>
        <source>Get the connected robot </source>
        <translation>連線機器人</translation>
    </message>
    <message>
        <source>get dance list </source>
        <translation>取得舞蹈清單</translation>
    </message>
    <message>
        <source>Start dancing </source>
        <translation>開始跳舞</translation>
    </message>
    <message>
        <source>Stop dancing </source>
        <translation>停止跳舞</translation>
    </message>
    <message>
        <source>get music list</source>
        <translation>取得音樂清單</translation>
    </message>
    <message>
        <source>play music</source>
        <translation>播放音樂</translation>
    </message>
    <message>
        <source>Stop playing music </source>
        <translation>停止播放音樂</translation>
    </message>
    <message>
        <source>Pause </source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Restart playing music </source>
        <translation>繼續播放音樂</translation>
    </message>
    <message>
        <source>get video list </source>
        <translation>取得影片清單</translation>
    </message>
    <message>
        <source>play video </source>
        <translation>播放影片</translation>
    </message>
    <message>
        <source>Stop playing video </source>
        <translation>停止播放影片</translation>
    </message>
    <message>
        <source>Restart playing video</source>
        <translation>繼續播放影片</translation>
    </message>
    <message>
        <source>change volume </source>
        <translation>調整音量</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>無法儲存資料</translation>
    </message>
</context>
</TS>
