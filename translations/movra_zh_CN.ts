<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ActionBox</name>
    <message>
        <source>Moves</source>
        <translation>动作</translation>
    </message>
</context>
<context>
    <name>AdDetailedPage</name>
    <message>
        <source>Advertising Details</source>
        <translation>广告详情</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Pic Delay:Follow text</source>
        <translation>图片延时：跟随文字</translation>
    </message>
</context>
<context>
    <name>AdEditItemDelegate</name>
    <message>
        <source>audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>0-200 characters</source>
        <translation>0-200个字符</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>图片数据错误</translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation>图片延时</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>the display time after the end of voice message</source>
        <translation>语音播放结束后的显示时间</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation>替换图片</translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation>替换视频</translation>
    </message>
    <message>
        <source>Change an audio</source>
        <translation>更换音频</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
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
        <translation>广告名称不能包含特殊字符 %1</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Special character %1 is not allowed</source>
        <translation>不允许使用特殊字符 %1</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation>文件复制失败，请重试。</translation>
    </message>
    <message>
        <source>Create a new advertisement</source>
        <translation>新建广告</translation>
    </message>
    <message>
        <source>Edit advertising information</source>
        <translation>编辑广告信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation>添加语音文字和图片</translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation>添加视频和音频</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>请选择图片</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save this advertising information?</source>
        <translation>是否保存此广告信息？</translation>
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
        <translation>图片延时：跟随文字</translation>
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
        <translation>请选择广告</translation>
    </message>
    <message>
        <source>Delete AD</source>
        <translation>删除广告</translation>
    </message>
    <message>
        <source>Please select the AD you want to delete</source>
        <translation>请选择要删除的广告</translation>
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
        <translation>选项</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the AD?</source>
        <translation>确定要删除广告吗？</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Are you sure to delete %1?</source>
        <translation>确定删除 %1 吗？</translation>
    </message>
</context>
<context>
    <name>AddLocations</name>
    <message>
        <source>Choose a return location</source>
        <translation>选择返回地点</translation>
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
        <translation>标题</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Please enter the title </source>
        <translation>请输入标题</translation>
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
        <translation>选择地点</translation>
    </message>
    <message>
        <source>No available locations </source>
        <translation>没有可用的地点</translation>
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
        <translation>失败，视频大小应小于100M</translation>
    </message>
</context>
<context>
    <name>BindRobot</name>
    <message>
        <source>Linking...</source>
        <translation>正在绑定...</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>绑定机器人</translation>
    </message>
    <message>
        <source>Please check the company name or the network condition for the robot</source>
        <translation>请检查公司名称或机器人的网络状况</translation>
    </message>
    <message>
        <source>S/N</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>请输入...</translation>
    </message>
    <message>
        <source>PW</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超过30个字符</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>无法保存数据</translation>
    </message>
</context>
<context>
    <name>CS</name>
    <message>
        <source>Video Custom Service</source>
        <translation>视频客服</translation>
    </message>
    <message>
        <source>Unable to establish a communication</source>
        <translation>无法建立通话</translation>
    </message>
    <message>
        <source>No robot </source>
        <translation>没有机器人</translation>
    </message>
    <message>
        <source>Error data from customer service </source>
        <translation>客服数据错误</translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation>机器人内部错误</translation>
    </message>
    <message>
        <source>The robot has end the communication</source>
        <translation>机器人已结束通话</translation>
    </message>
    <message>
        <source>Unmatched timestamp</source>
        <translation>时间戳不匹配</translation>
    </message>
    <message>
        <source>The robot is occupied</source>
        <translation>机器人被占用</translation>
    </message>
    <message>
        <source>Connection timed out.</source>
        <translation>连接超时。</translation>
    </message>
    <message>
        <source>The call has been cancelled</source>
        <translation>通话已取消</translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation>提示：离线</translation>
    </message>
    <message>
        <source>The robot has gone offline .Please check your network</source>
        <translation>机器人已离线，请检查网络</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING </source>
        <translation>提示：升级中</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation>提示：升级中</translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation>机器人正在升级，退出视频通话！</translation>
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
        <translation>机器人处于急停状态，退出视频通话！</translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation>提示：底盘急停</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation>底盘处于急停状态，退出视频通话！</translation>
    </message>
</context>
<context>
    <name>CSReceived</name>
    <message>
        <source>Video Custom Service</source>
        <translation>视频客服</translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation>抱歉，未检测到可用的摄像头。</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>网络已断开，请先连接网络</translation>
    </message>
    <message>
        <source>You&apos;re in the communication.Are you sure to quit？</source>
        <translation>您正在通话中，确定要退出吗？</translation>
    </message>
    <message>
        <source>You&apos;re controlling the robot. Are you sure to quit？</source>
        <translation>您正在控制机器人，确定要退出吗？</translation>
    </message>
    <message>
        <source>Request communication</source>
        <translation>请求通话</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接听</translation>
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
        <translation>确定要退出吗？</translation>
    </message>
</context>
<context>
    <name>CSRequestVideoComponent</name>
    <message>
        <source>Connecting …</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>挂断</translation>
    </message>
</context>
<context>
    <name>CSVideo</name>
    <message>
        <source>Voice call</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <source>Communication with robot %1</source>
        <translation>与机器人 %1 通话</translation>
    </message>
    <message>
        <source>Change to video</source>
        <translation>切换到视频</translation>
    </message>
    <message>
        <source>Change to audio</source>
        <translation>切换到语音</translation>
    </message>
    <message>
        <source>Exit fullscreen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>挂断</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Video Custom Service</source>
        <translation>视频客服</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>网络已断开，请先连接网络</translation>
    </message>
</context>
<context>
    <name>CameraCtrlButton</name>
    <message>
        <source>Turn off the CCTV</source>
        <translation>关闭监控</translation>
    </message>
    <message>
        <source>Turn on the CCTV</source>
        <translation>打开监控</translation>
    </message>
</context>
<context>
    <name>CentralCtrl</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>You can control %1 robots at most</source>
        <translation>最多可控制%1台机器人</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select the robot to be removed</source>
        <translation>请选择要移除的机器人</translation>
    </message>
    <message>
        <source>Remove from Center-control</source>
        <translation>从中控移除</translation>
    </message>
    <message>
        <source>Remove robots from Central-control?</source>
        <translation>是否从中控移除这些机器人？</translation>
    </message>
    <message>
        <source>Remove robot from Central-control?</source>
        <translation>是否从中控移除该机器人？</translation>
    </message>
    <message>
        <source>Can&apos;t get video from Remote robot</source>
        <translation>无法获取远程机器人的视频</translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation>指令冲突！</translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation>正在执行…请稍候。</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>发送中...</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation>发送成功！</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>超时！</translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation>正在加载舞蹈列表</translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation>正在加载音乐列表</translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation>正在加载视频列表</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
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
        <translation>复位</translation>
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
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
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
        <translation>选择隐藏监控图标</translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation>选择显示监控图标</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>No Music Data</source>
        <translation>没有音乐数据</translation>
    </message>
    <message>
        <source>No Video Data</source>
        <translation>没有视频数据</translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation>%1 已过期，请重新同步。</translation>
    </message>
    <message>
        <source>Private music</source>
        <translation>私有音乐</translation>
    </message>
    <message>
        <source>Private video</source>
        <translation>私有视频</translation>
    </message>
</context>
<context>
    <name>Company</name>
    <message>
        <source>Edit the company name</source>
        <translation>编辑公司名称</translation>
    </message>
    <message>
        <source>Enter a company name </source>
        <translation>输入公司名称</translation>
    </message>
</context>
<context>
    <name>CompanyComponent</name>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超过30个字符</translation>
    </message>
    <message>
        <source>Invalid characters</source>
        <translation>包含无效字符</translation>
    </message>
    <message>
        <source>Please enter the company name. Call the customer service if you forgot</source>
        <translation>请输入公司名称。如果忘记，请联系客服</translation>
    </message>
    <message>
        <source>Timeout! Please check the network connection.</source>
        <translation>超时！请检查网络连接。</translation>
    </message>
    <message>
        <source>Verifying...</source>
        <translation>正在验证...</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在连接网络</translation>
    </message>
    <message>
        <source>Enter company name please</source>
        <translation>请输入公司名称</translation>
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
    <name>ContactUsPage</name>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>After-sales Service(Mainland China)</source>
        <translation>售后服务（中国大陆）</translation>
    </message>
    <message>
        <source>Hotline:</source>
        <translation>服务热线：</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>电子邮箱：</translation>
    </message>
    <message>
        <source>WeChat Official Account:</source>
        <translation>微信公众号：</translation>
    </message>
    <message>
        <source>After-sales Service(Excluding Mainland China)</source>
        <translation>售后服务（中国大陆以外）</translation>
    </message>
</context>
<context>
    <name>CreateTimerPage</name>
    <message>
        <source>There already has a start up  timer in the list &lt;br&gt; only one start up timer is allowed.</source>
        <translation>列表中已有开机定时 &lt;br&gt; 只允许一个开机定时。</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>The files could not be copied. Please try again.</source>
        <translation>文件复制失败，请重试。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>System default 20 minutes</source>
        <translation>系统默认20分钟</translation>
    </message>
    <message>
        <source>System default 5 minutes</source>
        <translation>系统默认5分钟</translation>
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
        <translation>随机播放</translation>
    </message>
    <message>
        <source>List cycle</source>
        <translation>列表循环</translation>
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
        <translation>图文</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation>图片延时：%1秒</translation>
    </message>
</context>
<context>
    <name>EditOneEmotion</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>EditOneTalk</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>EditorPage</name>
    <message>
        <source>Quick Chat </source>
        <translation>快捷对话</translation>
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
        <translation>标题</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>请输入...</translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation>请输入标题</translation>
    </message>
    <message>
        <source>Please choose the moves ,emoji or enter the voice text</source>
        <translation>请选择动作、表情或输入语音文本</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超过10个字符</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>No more than 10 moves</source>
        <translation>不超过10个动作</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>语音延时</translation>
    </message>
    <message>
        <source>S (0-60S)</source>
        <translation>秒（0-60秒）</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>语音文本</translation>
    </message>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超过100个字符</translation>
    </message>
    <message>
        <source>Notice: Title cannot be empty. Moves, emoji or text cannot leave all fields empty.</source>
        <translation>注意：标题不能为空。动作、表情和文本不能全部为空。</translation>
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
    <name>EmotionInfo</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Emoji </source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Speech Delay </source>
        <translation>语音延时</translation>
    </message>
    <message>
        <source>Speech Text</source>
        <translation>语音文本</translation>
    </message>
</context>
<context>
    <name>EmotionPage</name>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this emotional model?</source>
        <translation>删除此情感模型？</translation>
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
        <translation>科技风格</translation>
    </message>
    <message>
        <source>Lovely style</source>
        <translation>可爱风格</translation>
    </message>
</context>
<context>
    <name>GreetNode</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定删除吗？</translation>
    </message>
</context>
<context>
    <name>GreetNodeDetailPage</name>
    <message>
        <source>Currently, only %1 schemes could be supported at most can not add more</source>
        <translation>目前最多支持 %1 个方案，无法继续添加</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The default contents is not allowed to delete</source>
        <translation>默认内容不允许删除</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>用户：%1</translation>
    </message>
    <message>
        <source>Unkown user</source>
        <translation>未知用户</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete this item?</source>
        <translation>确定删除此项吗？</translation>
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
        <translation>时间设置</translation>
    </message>
</context>
<context>
    <name>GreetTimePage</name>
    <message>
        <source>Time Settings</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>Robot is avaliable</source>
        <translation>机器人空闲</translation>
    </message>
    <message>
        <source>seconds then enter the greeting mode</source>
        <translation>秒后进入迎宾模式</translation>
    </message>
    <message>
        <source>Please range in 1-600s</source>
        <translation>请输入1-600秒</translation>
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
        <translation>编辑名称</translation>
    </message>
    <message>
        <source>Please name the map first. Map name cannot change later!</source>
        <translation>请先为地图命名，地图名称之后不可更改！</translation>
    </message>
    <message>
        <source>Please enter the map name</source>
        <translation>请输入地图名称</translation>
    </message>
    <message>
        <source>No more than 16 characters</source>
        <translation>不超过16个字符</translation>
    </message>
    <message>
        <source>Name cannot be changed in map 2.0</source>
        <translation>2.0地图不可更改名称</translation>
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
        <translation>充电桩信息无法更新，请在所有充电桩空闲后重试</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>No Q&amp;A data</source>
        <translation>暂无问答数据</translation>
    </message>
    <message>
        <source>Create Now</source>
        <translation>立即创建</translation>
    </message>
    <message>
        <source>Select the model file to import</source>
        <translation>选择要导入的模板文件</translation>
    </message>
    <message>
        <source>Excel files(*.xls *.xlsx *.xlsm *.xlsb)</source>
        <translation>Excel 文件(*.xls *.xlsx *.xlsm *.xlsb)</translation>
    </message>
    <message>
        <source>Please set the template path</source>
        <translation>请设置模板保存路径</translation>
    </message>
</context>
<context>
    <name>LocationFields</name>
    <message>
        <source>No more than 16 characters</source>
        <translation>不超过16个字符</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>Charge dock</source>
        <translation>充电桩</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please enter the location name(at least 2 characters)</source>
        <translation>请输入地点名称（至少2个字符）</translation>
    </message>
    <message>
        <source>At least 2 characters </source>
        <translation>至少2个字符</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>介绍</translation>
    </message>
    <message>
        <source>Intro.</source>
        <translation>介绍</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>请输入...</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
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
        <translation>充电桩</translation>
    </message>
</context>
<context>
    <name>MainNavBar</name>
    <message>
        <source>Robot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Function Settings</source>
        <translation>功能设置</translation>
    </message>
    <message>
        <source>Interation</source>
        <translation>互动</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Map </source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Center-control</source>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <comment>Notice</comment>
        <translation>退出定时编辑</translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation>是否保存当前的定时修改？</translation>
    </message>
    <message>
        <source>Center-control</source>
        <comment>Notice</comment>
        <translation>中控</translation>
    </message>
    <message>
        <source>Exit from the Center-control?</source>
        <translation>确定退出中控吗？</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女声</translation>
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
        <translation>地点名称至少为2个字符</translation>
    </message>
    <message>
        <source>Charactor %1 is not allowed in location name.</source>
        <translation>地点名称中不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Character %1 is not allowed in location name.</source>
        <translation>地点名称中不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Digital number %1 is not allowed in location name.</source>
        <translation>地点名称中不允许使用数字 %1。</translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation>该名称已存在</translation>
    </message>
    <message>
        <source>The Instruction and Photo cannot leave all fields empty</source>
        <translation>介绍和图片不能都为空</translation>
    </message>
    <message>
        <source>The text and image cannot be both empty</source>
        <translation>文字和图片不能都为空</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation>图片数据有误，请更换</translation>
    </message>
    <message>
        <source>The video introduction  cannot be empty</source>
        <translation>视频介绍不能为空</translation>
    </message>
    <message>
        <source>The music cannot be empty.</source>
        <translation>音乐不能为空。</translation>
    </message>
    <message>
        <source>The video cannot be empty.</source>
        <translation>视频不能为空。</translation>
    </message>
</context>
<context>
    <name>MapInfoBox</name>
    <message>
        <source>Map information </source>
        <translation>地图信息</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>导入</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation>导入地图失败。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>导出地图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到机器人</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>touring route</source>
        <translation>导览路线</translation>
    </message>
    <message>
        <source>Tour roadmap</source>
        <translation>导览路线图</translation>
    </message>
    <message>
        <source>The map name can&apos;t be empty</source>
        <translation>地图名称不能为空</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>The name has already existed </source>
        <translation>该名称已存在</translation>
    </message>
    <message>
        <source>Failed. Missing the original map</source>
        <translation>失败，缺少原始地图</translation>
    </message>
    <message>
        <source>Failed. Missing the exported map</source>
        <translation>失败，缺少导出的地图</translation>
    </message>
    <message>
        <source>Failed.A same map already exist</source>
        <translation>失败，已存在相同的地图</translation>
    </message>
    <message>
        <source>Failed. Please check the map file </source>
        <translation>失败，请检查地图文件</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Import map failed. Path %1 not exist.</source>
        <translation>导入地图失败，路径 %1 不存在。</translation>
    </message>
    <message>
        <source>Export map successfully.</source>
        <translation>导出地图成功。</translation>
    </message>
    <message>
        <source>Export Map</source>
        <translation>导出地图</translation>
    </message>
    <message>
        <source>Export map failed. Failed to copy media files.</source>
        <translation>导出地图失败，复制媒体文件失败。</translation>
    </message>
    <message>
        <source>Export map failed.Directory %1 has existed.</source>
        <translation>导出地图失败，目录 %1 已存在。</translation>
    </message>
    <message>
        <source>Export failed, map configuration file missing</source>
        <translation>导出失败，缺少地图配置文件</translation>
    </message>
    <message>
        <source>Export failed, original picture missing</source>
        <translation>导出失败，缺少原始图片</translation>
    </message>
    <message>
        <source>Export failed, optimized picture missing</source>
        <translation>导出失败，缺少优化后的图片</translation>
    </message>
    <message>
        <source>Export failed, map file with interpreted missing </source>
        <translation>导出失败，缺少解析后的地图文件</translation>
    </message>
    <message>
        <source>Export failed, original map file missing</source>
        <translation>导出失败，缺少原始地图文件</translation>
    </message>
    <message>
        <source>Export map failed. Media files do not exist.</source>
        <translation>导出地图失败，媒体文件不存在。</translation>
    </message>
    <message>
        <source>Exporting...</source>
        <translation>正在导出...</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Please choose the map to be imported</source>
        <translation>请选择要导入的地图</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>No map. Import a map first </source>
        <translation>暂无地图，请先导入地图</translation>
    </message>
    <message>
        <source>Please choose the map to be imported </source>
        <translation>请选择要导入的地图</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation>同步地图</translation>
    </message>
    <message>
        <source>Map[%1]Route[%2]Field of Tour Introduction is required:%3</source>
        <translation>地图[%1]路线[%2]导览介绍为必填项：%3</translation>
    </message>
    <message>
        <source>Sync Maps</source>
        <translation>同步地图</translation>
    </message>
    <message>
        <source>Please select one map at least.</source>
        <translation>请至少选择一张地图。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Import map failed.</source>
        <translation>导入地图失败。</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>Android and Ros connection error</source>
        <translation>Android 与 ROS 连接错误</translation>
    </message>
    <message>
        <source>No position data</source>
        <translation>没有位置数据</translation>
    </message>
    <message>
        <source>Subscribe location failed</source>
        <translation>订阅位置失败</translation>
    </message>
    <message>
        <source>Subscribe malfunction information failed</source>
        <translation>订阅故障信息失败</translation>
    </message>
    <message>
        <source>Subscribe charge information failed</source>
        <translation>订阅充电信息失败</translation>
    </message>
    <message>
        <source>Emergency stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>Charging fail</source>
        <translation>充电失败</translation>
    </message>
    <message>
        <source>Get off charge pile fail</source>
        <translation>离开充电桩失败</translation>
    </message>
    <message>
        <source>Malfunction key:%1 value:%2</source>
        <translation>故障键：%1 值：%2</translation>
    </message>
    <message>
        <source>Normal online</source>
        <translation>在线正常</translation>
    </message>
    <message>
        <source>Malfunction list</source>
        <translation>故障列表</translation>
    </message>
    <message>
        <source>Battery low</source>
        <translation>电量低</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Get charging pile data</source>
        <translation>获取充电桩数据</translation>
    </message>
    <message>
        <source>The charging pile data is inconsistent with the server, please update your map</source>
        <translation>充电桩数据与服务器不一致，请更新地图</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>The location file of this map is damaged. Changes will not be saved.</source>
        <translation>该地图的地点文件已损坏，修改将不会保存。</translation>
    </message>
    <message>
        <source>Check charging pile status</source>
        <translation>正在检查充电桩状态</translation>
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
        <translation>无法保存数据</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Confirm to refresh robot status?</source>
        <translation>确认刷新机器人状态？</translation>
    </message>
    <message>
        <source>Sync maps</source>
        <translation>同步地图</translation>
    </message>
    <message>
        <source>Introduction of tourism %3 of roadmap %2 in %1 can not be empty.</source>
        <translation>%1 中路线 %2 的导览点 %3 的介绍不能为空。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Add to the roadmap first</source>
        <translation>请先添加到路线</translation>
    </message>
    <message>
        <source>Viewing</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到机器人</translation>
    </message>
    <message>
        <source>Refresh robot status</source>
        <translation>刷新机器人状态</translation>
    </message>
    <message>
        <source>Roadmap</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
</context>
<context>
    <name>MarkAddBox</name>
    <message>
        <source>add a location</source>
        <translation>添加地点</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="vanished">不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>添加地点</translation>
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
        <translation>编辑地点</translation>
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
        <translation>删除地点</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>确定要删除该地点吗？</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation type="vanished">不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>No more than 16 characters </source>
        <translation>不超过16个字符</translation>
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
        <translation>选择音频/视频</translation>
    </message>
</context>
<context>
    <name>MarkNode</name>
    <message>
        <source>
Occupied:%1 hour %2 min %3 sec</source>
        <translation>
已占用：%1 小时 %2 分 %3 秒</translation>
    </message>
    <message>
        <source>Modify charging pile information</source>
        <translation>修改充电桩信息</translation>
    </message>
    <message>
        <source>Some charging piles are locked, you cannot modify charging pile information</source>
        <translation>部分充电桩已锁定，无法修改充电桩信息</translation>
    </message>
</context>
<context>
    <name>MarkNodeMediaDelegate</name>
    <message>
        <source>Please enter...</source>
        <translation>请输入...</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>图片数据有误</translation>
    </message>
    <message>
        <source>Photo Delay(0-60S)</source>
        <translation>图片停留(0-60秒)</translation>
    </message>
    <message>
        <source>Pic. Delay:%1 S</source>
        <translation>图片停留：%1 秒</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the photo</source>
        <translation>删除图片</translation>
    </message>
    <message>
        <source>Replace the photo</source>
        <translation>更换图片</translation>
    </message>
    <message>
        <source>Replace the video </source>
        <translation>更换视频</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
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
        <translation>编辑地点</translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation>删除地点</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>确定要删除该地点吗？</translation>
    </message>
    <message>
        <source>Unlocking charging pile</source>
        <translation>解锁充电桩</translation>
    </message>
    <message>
        <source>Please confirm that the charging pile is not occupied</source>
        <translation>请确认充电桩未被占用</translation>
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
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation>选择视频</translation>
    </message>
    <message>
        <source>Choose audio/video</source>
        <translation>选择音频/视频</translation>
    </message>
    <message>
        <source>Select a audio</source>
        <translation>选择音频</translation>
    </message>
    <message>
        <source>Add voice text &amp; photos</source>
        <translation>添加语音文字和图片</translation>
    </message>
    <message>
        <source>Add a video</source>
        <translation>添加视频</translation>
    </message>
    <message>
        <source>Add Video&amp;Audio</source>
        <translation>添加视频和音频</translation>
    </message>
    <message>
        <source>The video size should be less than 100M</source>
        <translation>视频大小应小于100M</translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation>选择图片</translation>
    </message>
</context>
<context>
    <name>MotionPad</name>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation>底盘运动已关闭&lt;br&gt;此功能不可用</translation>
    </message>
    <message>
        <source>Robot moves</source>
        <translation>机器人移动</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>视角</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>MotionSettings</name>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>运动设置</translation>
    </message>
    <message>
        <source>Enabling arms function</source>
        <translation>正在开启手臂功能</translation>
    </message>
    <message>
        <source>Disabling arms function</source>
        <translation>正在关闭手臂功能</translation>
    </message>
    <message>
        <source>Enabling chassis movement</source>
        <translation>正在开启底盘运动</translation>
    </message>
    <message>
        <source>Disabling chassis movement</source>
        <translation>正在关闭底盘运动</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message>
        <source>Setting robot motion state timeout</source>
        <translation>设置机器人运动状态超时</translation>
    </message>
    <message>
        <source>Arm action</source>
        <translation>手臂动作</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s head and waist were enabled,&lt;br&gt;arms were disabled, dancing function was forbiddened</source>
        <translation>关闭说明：机器人头部和腰部可用，&lt;br&gt;手臂被禁用，跳舞功能被禁止</translation>
    </message>
    <message>
        <source>Chassis movement</source>
        <translation>底盘运动</translation>
    </message>
    <message>
        <source>Closing instruction: robot&apos;s chassis was disabled,movement&lt;br&gt;navigation and visit functions were disabled</source>
        <translation>关闭说明：机器人底盘被禁用，移动、&lt;br&gt;导航和参观功能被禁用</translation>
    </message>
</context>
<context>
    <name>MovraComboBox</name>
    <message>
        <source>Choose</source>
        <translation>请选择</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>NoAdPage</name>
    <message>
        <source>Sorry,no ads was added yet.</source>
        <translation>抱歉，还没有添加广告。</translation>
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
        <translation>还没有定时。</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation>已失效，请重新选择</translation>
    </message>
    <message>
        <source>Face[%1]</source>
        <translation>表情[%1]</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>视频：%1</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>说话</translation>
    </message>
    <message>
        <source>Pic Delay:%1S</source>
        <translation>图片延时：%1秒</translation>
    </message>
</context>
<context>
    <name>PlayModeMenu</name>
    <message>
        <source>No Loop</source>
        <translation>不循环</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>单曲循环</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>In order</source>
        <translation>顺序播放</translation>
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
        <translation>动作</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>无效</translation>
    </message>
</context>
<context>
    <name>QuickTalkMenu</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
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
        <translation>没有可用的机器人</translation>
    </message>
    <message>
        <source>Choose robots</source>
        <translation>选择机器人</translation>
    </message>
    <message>
        <source>You still can choose %1 robots</source>
        <translation>还可以选择%1台机器人</translation>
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
    <name>RbtOffline</name>
    <message>
        <source>Sorry ,the robot is controlled by another PC</source>
        <translation>抱歉，机器人正被其他电脑控制</translation>
    </message>
    <message>
        <source>Sorry,robot is upgrading.</source>
        <translation>抱歉，机器人正在升级。</translation>
    </message>
    <message>
        <source>Sorry,robot is at emergency stop</source>
        <translation>抱歉，机器人处于急停状态</translation>
    </message>
    <message>
        <source>Sorry, E-skin is displayed on the robot</source>
        <translation>抱歉，机器人正在显示电子皮肤</translation>
    </message>
    <message>
        <source>Sorry ,please re-link the robot </source>
        <translation>抱歉，请重新绑定机器人</translation>
    </message>
    <message>
        <source>Sorry ,the robot has gone offline</source>
        <translation>抱歉，机器人已离线</translation>
    </message>
</context>
<context>
    <name>RemoteCtrl</name>
    <message>
        <source>Robot not connected yet </source>
        <translation>机器人尚未连接</translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation>机器人尚未绑定</translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation>数据无效</translation>
    </message>
    <message>
        <source>Internal robot error</source>
        <translation>机器人内部错误</translation>
    </message>
    <message>
        <source>Oops. There&apos;re blocks on the way</source>
        <translation>糟糕，前方有障碍物</translation>
    </message>
    <message>
        <source>Invalid, please send another action, or update software!</source>
        <translation>无效，请发送其他动作或更新软件！</translation>
    </message>
    <message>
        <source>Error occurred!</source>
        <translation>发生错误！</translation>
    </message>
    <message>
        <source>NOTICE : OFFLINE </source>
        <translation>提示：离线</translation>
    </message>
    <message>
        <source>The robot has gone offline. Please check your network</source>
        <translation>机器人已离线，请检查网络</translation>
    </message>
    <message>
        <source>NOTICE : UPGRADING</source>
        <translation>提示：升级中</translation>
    </message>
    <message>
        <source>Robot is upgrading, quit video chat!</source>
        <translation>机器人正在升级，退出视频通话！</translation>
    </message>
    <message>
        <source>NOTICE : EMERGENCY STOP</source>
        <translation>提示：急停</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit video chat!</source>
        <translation>机器人处于急停状态，退出视频通话！</translation>
    </message>
    <message>
        <source>NOTICE : CHASSIS EMERGENCY STOP</source>
        <translation>提示：底盘急停</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit video chat!</source>
        <translation>底盘处于急停状态，退出视频通话！</translation>
    </message>
</context>
<context>
    <name>RemoteCtrlForm</name>
    <message>
        <source>Unable to open the CCTV </source>
        <translation>无法打开监控</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>重新打开</translation>
    </message>
    <message>
        <source>Quit from remote control?</source>
        <translation>退出远程控制？</translation>
    </message>
    <message>
        <source>The network is broken .Please connect to network first</source>
        <translation>网络已断开，请先连接网络</translation>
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
        <translation type="vanished">动作</translation>
    </message>
    <message>
        <source>TTS</source>
        <translation type="vanished">语音</translation>
    </message>
    <message>
        <source>The CCTV has been turned off</source>
        <translation>监控已关闭</translation>
    </message>
    <message>
        <source>Sending...</source>
        <translation>发送中...</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Instruction conflicts!</source>
        <translation>指令冲突！</translation>
    </message>
    <message>
        <source>arm motion closed&lt;br&gt;this function was forbidden</source>
        <translation>手臂运动已关闭&lt;br&gt;此功能被禁止</translation>
    </message>
    <message>
        <source>Executing …Please wait.</source>
        <translation>正在执行…请稍候。</translation>
    </message>
    <message>
        <source>Successfully sent!</source>
        <translation>发送成功！</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>Loading the dance list</source>
        <translation>正在加载舞蹈列表</translation>
    </message>
    <message>
        <source>Loading the music list</source>
        <translation>正在加载音乐列表</translation>
    </message>
    <message>
        <source>Loading the video list</source>
        <translation>正在加载视频列表</translation>
    </message>
    <message>
        <source>Time out!</source>
        <translation>超时！</translation>
    </message>
    <message>
        <source>Remotely controlling the robot </source>
        <translation>正在远程控制机器人 </translation>
    </message>
    <message>
        <source>Turning on the CCTV </source>
        <translation>正在打开监控</translation>
    </message>
    <message>
        <source>Choose to hide the monitor icon</source>
        <translation>选择隐藏监控图标</translation>
    </message>
    <message>
        <source>Choose to show the monitor icon</source>
        <translation>选择显示监控图标</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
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
        <translation>音乐</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation type="vanished">不循环</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="vanished">单曲循环</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="vanished">随机播放</translation>
    </message>
    <message>
        <source>In order</source>
        <translation type="vanished">顺序播放</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation type="vanished">无效</translation>
    </message>
</context>
<context>
    <name>RemoteNavPage</name>
    <message>
        <source>Failed to start navigation.</source>
        <translation>启动导航失败。</translation>
    </message>
    <message>
        <source>The navigation is successful</source>
        <translation>导航成功</translation>
    </message>
    <message>
        <source>Stop navigation successfully.</source>
        <translation>已停止导航。</translation>
    </message>
    <message>
        <source>There is an obstacle</source>
        <translation>前方有障碍物</translation>
    </message>
    <message>
        <source>Navigation failed.Please get the robot location firstly.</source>
        <translation>导航失败。请先获取机器人位置。</translation>
    </message>
    <message>
        <source>The navigation failure, location cannot be reached</source>
        <translation>导航失败，无法到达该位置</translation>
    </message>
    <message>
        <source>Navigation device conflict, please use navigation later</source>
        <translation>导航设备冲突，请稍后使用导航</translation>
    </message>
    <message>
        <source>Start navigation timeout</source>
        <translation>启动导航超时</translation>
    </message>
    <message>
        <source>Stop navigation failed.</source>
        <translation>停止导航失败。</translation>
    </message>
    <message>
        <source>Stop navigation timeout</source>
        <translation>停止导航超时</translation>
    </message>
    <message>
        <source>Load map timeout</source>
        <translation>加载地图超时</translation>
    </message>
    <message>
        <source>Request robot location timeout</source>
        <translation>请求机器人位置超时</translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation>机器人已离线</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>机器人位置</translation>
    </message>
    <message>
        <source>No map available.</source>
        <translation>没有可用的地图。</translation>
    </message>
    <message>
        <source>No robot location information. Please get location on the robot end first</source>
        <translation>没有机器人位置信息。请先在机器人端获取位置</translation>
    </message>
    <message>
        <source>navigating to %1 ...</source>
        <translation>正在导航到%1...</translation>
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
        <translation>暂无路线</translation>
    </message>
    <message>
        <source>Please add a roadmap</source>
        <translation>请添加路线</translation>
    </message>
    <message>
        <source>Add a roadmap</source>
        <translation>添加路线</translation>
    </message>
</context>
<context>
    <name>RobotBox</name>
    <message>
        <source>(connected by other device)</source>
        <translation>（已被其他设备连接）</translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation>（升级中）</translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation>（急停）</translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation>（电子皮肤）</translation>
    </message>
    <message>
        <source>(Offline)</source>
        <translation>（离线）</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation>没有可同步的机器人</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The original plan will be covered after synchronization.Continue?</source>
        <translation>同步后将覆盖原有方案，是否继续？</translation>
    </message>
    <message>
        <source>Welcome scheme</source>
        <translation>迎宾方案</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时任务</translation>
    </message>
    <message>
        <source>Q&amp;A settings</source>
        <translation>问答设置</translation>
    </message>
    <message>
        <source>Select robots to sync to</source>
        <translation>选择要同步的机器人</translation>
    </message>
    <message>
        <source>The previous scheme will be replaced by the new one after sync</source>
        <translation>同步后新方案将替换原有方案</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Only take effect on the corresponding version after synchronization</source>
        <translation>同步后仅对相应版本生效</translation>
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
        <translation>当前电量：%1%，已使用：%2小时%3分钟，预计可用：%4小时%5分钟</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Voice(Male)</source>
        <translation>男声</translation>
    </message>
    <message>
        <source>Samantha</source>
        <translation>Samantha</translation>
    </message>
    <message>
        <source>Voice(Sweet)</source>
        <translation>甜美女声</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation>机器人已被占用</translation>
    </message>
    <message>
        <source>Connection parameters error </source>
        <translation>连接参数错误</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>没有机器人，请先绑定机器人</translation>
    </message>
    <message>
        <source>Failed. There was a robot internal error</source>
        <translation>失败，机器人内部出错</translation>
    </message>
    <message>
        <source>Failed. Company name mismatch</source>
        <translation>失败，公司名称不匹配</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Disconnection parameters error </source>
        <translation>断开连接参数错误</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在寻找充电桩</translation>
    </message>
    <message>
        <source>Getting on the charge dock</source>
        <translation>正在对接充电桩</translation>
    </message>
    <message>
        <source>Start charging. The robot has powered off automatically </source>
        <translation>开始充电，机器人已自动关机</translation>
    </message>
    <message>
        <source>Unable to dock to charge pile </source>
        <translation>无法对接充电桩</translation>
    </message>
    <message>
        <source>No charge dock location</source>
        <translation>没有充电桩位置</translation>
    </message>
    <message>
        <source>Unable to find the charge dock </source>
        <translation>找不到充电桩</translation>
    </message>
    <message>
        <source>Unable to dock to the charge dock </source>
        <translation>无法停靠到充电桩</translation>
    </message>
    <message>
        <source>Robot is already charging</source>
        <translation>机器人已在充电</translation>
    </message>
    <message>
        <source>Robot not linked yet</source>
        <translation>机器人尚未绑定</translation>
    </message>
    <message>
        <source>Failed to lock the robot.</source>
        <translation>锁定机器人失败。</translation>
    </message>
    <message>
        <source>Illegal Data</source>
        <translation>数据无效</translation>
    </message>
</context>
<context>
    <name>RobotList</name>
    <message>
        <source>No robot</source>
        <translation>暂无机器人</translation>
    </message>
    <message>
        <source>Link a robot now!</source>
        <translation>立即绑定机器人！</translation>
    </message>
    <message>
        <source>Link a robot</source>
        <translation>绑定机器人</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>删除机器人</translation>
    </message>
</context>
<context>
    <name>RobotListPanel</name>
    <message>
        <source>Robot List</source>
        <translation>机器人列表</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>删除机器人</translation>
    </message>
</context>
<context>
    <name>RobotLocationNode</name>
    <message>
        <source>Battery</source>
        <translation>电量</translation>
    </message>
    <message>
        <source>Control robot</source>
        <translation>控制机器人</translation>
    </message>
</context>
<context>
    <name>RobotNode</name>
    <message>
        <source>Current location</source>
        <translation>当前位置</translation>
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
        <translation>升级中</translation>
    </message>
    <message>
        <source>emergency stop</source>
        <translation>急停</translation>
    </message>
    <message>
        <source>E-skin</source>
        <translation>电子皮肤</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Please enter the serial number</source>
        <translation>请输入序列号</translation>
    </message>
    <message>
        <source>Please enter the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Invalid serial number </source>
        <translation>序列号无效</translation>
    </message>
    <message>
        <source>Unmatched company name</source>
        <translation>公司名称不匹配</translation>
    </message>
    <message>
        <source>Unmatched password </source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>Internal robot error </source>
        <translation>机器人内部错误</translation>
    </message>
    <message>
        <source>Please connect to network first</source>
        <translation>请先连接网络</translation>
    </message>
    <message>
        <source>Delete robot</source>
        <translation>删除机器人</translation>
    </message>
    <message>
        <source>The robot is under control. Please exit control first.</source>
        <translation>机器人正在被控制，请先退出控制。</translation>
    </message>
    <message>
        <source>Confirm to deletion of robot %1?</source>
        <translation>确定删除机器人 %1 吗？</translation>
    </message>
    <message>
        <source>Delete the robot successfully.</source>
        <translation>机器人已删除。</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>RobotPageCtrl</name>
    <message>
        <source>Disconnecting</source>
        <translation>正在断开连接</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <comment>title</comment>
        <translation>运动设置</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation>获取机器人运动设置失败</translation>
    </message>
    <message>
        <source>Charging was cancelled</source>
        <translation>已取消充电</translation>
    </message>
    <message>
        <source>Cancel Charging failed</source>
        <translation>取消充电失败</translation>
    </message>
    <message>
        <source>Current location</source>
        <comment>title</comment>
        <translation>当前位置</translation>
    </message>
    <message>
        <source>The robot has powered off</source>
        <translation>机器人已关机</translation>
    </message>
    <message>
        <source>The robot was unable to power off </source>
        <translation>机器人无法关机</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Voice(Female)</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connection timed out </source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Disconnection timed out</source>
        <translation>断开连接超时</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings timeout</source>
        <translation>获取机器人运动设置超时</translation>
    </message>
    <message>
        <source>Request for robot location timeout.</source>
        <translation>获取机器人位置超时。</translation>
    </message>
    <message>
        <source>Switching robot language timeout</source>
        <translation>切换机器人语言超时</translation>
    </message>
    <message>
        <source>Power off timed out</source>
        <translation>关机超时</translation>
    </message>
    <message>
        <source>Movra the Robot </source>
        <translation>Movra 机器人</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Remote control</source>
        <translation>远程控制</translation>
    </message>
    <message>
        <source>Custom Service</source>
        <translation>客服</translation>
    </message>
    <message>
        <source>Oops ,no available camera detected.</source>
        <translation>抱歉，未检测到可用的摄像头。</translation>
    </message>
    <message>
        <source>Robot Location</source>
        <translation>机器人位置</translation>
    </message>
    <message>
        <source>Chassis motion closed&lt;br&gt;this function was forbidden</source>
        <translation>底盘运动已关闭&lt;br&gt;此功能不可用</translation>
    </message>
    <message>
        <source>getting location...</source>
        <translation>正在获取位置...</translation>
    </message>
    <message>
        <source>Motion settings</source>
        <translation>运动设置</translation>
    </message>
    <message>
        <source>Remote Charge</source>
        <translation>远程充电</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Setting language...</source>
        <translation>正在设置语言...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm charging</source>
        <translation>确认充电</translation>
    </message>
    <message>
        <source>The robot will power off during charging. Do you really want to let the robot go charging?</source>
        <translation>机器人充电时会关机。确定让机器人去充电吗？</translation>
    </message>
    <message>
        <source>Searching for the charge dock</source>
        <translation>正在寻找充电桩</translation>
    </message>
    <message>
        <source>Shut down the robot?</source>
        <translation>确定将机器人关机吗？</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在关机</translation>
    </message>
</context>
<context>
    <name>RobotPageOffline</name>
    <message>
        <source>Sorry,please re-link the robot </source>
        <translation>抱歉，请重新绑定机器人</translation>
    </message>
    <message>
        <source>Sorry,the robot has gone offline</source>
        <translation>抱歉，机器人已离线</translation>
    </message>
</context>
<context>
    <name>RobotStatus</name>
    <message>
        <source>Robot is upgrading, quit the remote connection</source>
        <translation>机器人正在升级，已退出远程连接</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, quit the remote connection.</source>
        <translation>机器人已急停，已退出远程连接。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, quit the remote connection</source>
        <translation>底盘已急停，已退出远程连接</translation>
    </message>
    <message>
        <source>E-skin is displayed on the robot</source>
        <translation>机器人正在显示电子皮肤</translation>
    </message>
    <message>
        <source>Robot is upgrading, remote connection is disabled.</source>
        <translation>机器人正在升级，无法远程连接。</translation>
    </message>
    <message>
        <source>Robot is at emergency stop, remote connection is disabled.</source>
        <translation>机器人已急停，无法远程连接。</translation>
    </message>
    <message>
        <source>The chassis at emergency stop, remote connection is disabled</source>
        <translation>底盘已急停，无法远程连接</translation>
    </message>
    <message>
        <source>The robot is connected by another PC</source>
        <translation>机器人已被其他电脑连接</translation>
    </message>
    <message>
        <source>The robot is in a video chat</source>
        <translation>机器人正在视频通话</translation>
    </message>
    <message>
        <source>Start-up setting is processing on the robot </source>
        <translation>机器人正在进行开机设置</translation>
    </message>
    <message>
        <source>The robot is execting welcome scheme</source>
        <translation>机器人正在执行迎宾方案</translation>
    </message>
    <message>
        <source>The robot is playing ads</source>
        <translation>机器人正在播放广告</translation>
    </message>
    <message>
        <source>The robot is cruising</source>
        <translation>机器人正在巡航</translation>
    </message>
    <message>
        <source>The robot is chatting</source>
        <translation>机器人正在聊天</translation>
    </message>
    <message>
        <source>The robot is playing video</source>
        <translation>机器人正在播放视频</translation>
    </message>
    <message>
        <source>The robot is playing music</source>
        <translation>机器人正在播放音乐</translation>
    </message>
    <message>
        <source>The robot is doing self-introduction</source>
        <translation>机器人正在自我介绍</translation>
    </message>
    <message>
        <source>Ficial recognition is executing on the robot</source>
        <translation>机器人正在进行人脸识别</translation>
    </message>
    <message>
        <source>The robot is dancing</source>
        <translation>机器人正在跳舞</translation>
    </message>
    <message>
        <source>The robot is locating</source>
        <translation>机器人正在定位</translation>
    </message>
    <message>
        <source>The robot is moving</source>
        <translation>机器人正在移动</translation>
    </message>
    <message>
        <source>The robot is charging</source>
        <translation>机器人正在充电</translation>
    </message>
    <message>
        <source>The robot is visiting the area</source>
        <translation>机器人正在导览</translation>
    </message>
    <message>
        <source>Logged out for unknown reason.(Please check your network.)</source>
        <translation>因未知原因已退出登录。（请检查网络。）</translation>
    </message>
    <message>
        <source>User logout</source>
        <translation>用户已退出登录</translation>
    </message>
    <message>
        <source>Network problem</source>
        <translation>网络问题</translation>
    </message>
    <message>
        <source>This account has logged in throughh another device</source>
        <translation>该账号已在其他设备上登录</translation>
    </message>
    <message>
        <source>Signaling Key out of date</source>
        <translation>信令密钥已过期</translation>
    </message>
    <message>
        <source>Repeated exit</source>
        <translation>重复退出登录</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>未知原因</translation>
    </message>
    <message>
        <source>Rejected by server</source>
        <translation>被服务器拒绝</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Message send failed,unknown error</source>
        <translation>消息发送失败，未知错误</translation>
    </message>
    <message>
        <source>Sending message timeout</source>
        <translation>消息发送超时</translation>
    </message>
    <message>
        <source>Please check the enterprice account</source>
        <translation>请检查企业账号</translation>
    </message>
    <message>
        <source>Query channel user numbers timeout</source>
        <translation>查询频道用户数超时</translation>
    </message>
    <message>
        <source>Logged out for unknown reason</source>
        <translation>因未知原因已退出登录</translation>
    </message>
    <message>
        <source>kicked out by the administrator</source>
        <translation>被管理员强制下线</translation>
    </message>
    <message>
        <source>You have not login the enterprise account</source>
        <translation>尚未登录企业账号</translation>
    </message>
    <message>
        <source>Get kicked out of the channel when you log out</source>
        <translation>退出登录时被移出频道</translation>
    </message>
    <message>
        <source>Logged out caused by network problem</source>
        <translation>因网络问题已退出登录</translation>
    </message>
    <message>
        <source>Call failed</source>
        <translation>呼叫失败</translation>
    </message>
    <message>
        <source>Repeated call</source>
        <translation>重复呼叫</translation>
    </message>
    <message>
        <source>The receiver is offline</source>
        <translation>对方不在线</translation>
    </message>
    <message>
        <source>Call timeout</source>
        <translation>呼叫超时</translation>
    </message>
    <message>
        <source>Please login</source>
        <translation>请登录</translation>
    </message>
    <message>
        <source>Failed to call parameter</source>
        <translation>呼叫参数错误</translation>
    </message>
    <message>
        <source>Robot status %1</source>
        <translation>机器人状态 %1</translation>
    </message>
    <message>
        <source>false
</source>
        <translation>失败
</translation>
    </message>
    <message>
        <source>failed to send message
</source>
        <translation>消息发送失败
</translation>
    </message>
    <message>
        <source>Reason:unknown</source>
        <translation>原因：未知</translation>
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
        <translation>当前机器人：</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更换</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>批量操作</translation>
    </message>
    <message>
        <source>Getting content...</source>
        <translation>正在获取内容...</translation>
    </message>
    <message>
        <source>Please choose a robot</source>
        <translation>请选择机器人</translation>
    </message>
    <message>
        <source>Select Robot</source>
        <translation>选择机器人</translation>
    </message>
    <message>
        <source>Get local q&amp;a</source>
        <translation>获取本地问答</translation>
    </message>
    <message>
        <source>Waiting for data, please wait</source>
        <translation>正在等待数据，请稍候</translation>
    </message>
</context>
<context>
    <name>RoutineNameBox</name>
    <message>
        <source>Name the roadmap</source>
        <translation>为路线命名</translation>
    </message>
    <message>
        <source>Please enter the roadmap name</source>
        <translation>请输入路线名称</translation>
    </message>
    <message>
        <source>The name has existed</source>
        <translation>该名称已存在</translation>
    </message>
    <message>
        <source>The name has existed </source>
        <translation>该名称已存在</translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>No more than 12 characters.</source>
        <translation>不超过12个字符。</translation>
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
        <translation>不允许删除系统默认的全部内容。</translation>
    </message>
    <message>
        <source>Choose images</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Select a video</source>
        <translation>选择视频</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>Edit/%1</source>
        <translation>编辑/%1</translation>
    </message>
    <message>
        <source>Add/%1</source>
        <translation>添加/%1</translation>
    </message>
    <message>
        <source>Speak</source>
        <translation>说话</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>invalid, pick a new one please</source>
        <translation>已失效，请重新选择</translation>
    </message>
    <message>
        <source>Video: %1</source>
        <translation>视频：%1</translation>
    </message>
    <message>
        <source>Click the right side to choose</source>
        <translation>点击右侧选择</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Pic Delay</source>
        <translation>图片延时</translation>
    </message>
    <message>
        <source>Continue display time after speaking finished</source>
        <translation>说话结束后继续显示的时间</translation>
    </message>
    <message>
        <source>Moves</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Language and video may conflict, please use carefully</source>
        <translation>语音和视频可能冲突，请谨慎使用</translation>
    </message>
    <message>
        <source>Notice: $name$ in the vioce  represent the user name recognized by the robot</source>
        <translation>提示：语音中的 $name$ 代表机器人识别到的用户名</translation>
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
        <translation>请选择图片</translation>
    </message>
    <message>
        <source>Wrong picture data</source>
        <translation>图片数据错误</translation>
    </message>
    <message>
        <source>Video documents is recommeded to be less than 30M</source>
        <translation>视频文件建议小于30M</translation>
    </message>
</context>
<context>
    <name>SelectUserPage</name>
    <message>
        <source>Choose user</source>
        <translation>选择用户</translation>
    </message>
    <message>
        <source>Stranger</source>
        <translation>陌生人</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Super Admin</source>
        <translation>超级管理员</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>应用于全部</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>无法打开监控画面！</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Woman Voice</source>
        <translation>女声</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>语音</translation>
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
        <translation>（离线）</translation>
    </message>
    <message>
        <source>(upgrading)</source>
        <translation>（升级中）</translation>
    </message>
    <message>
        <source>(emergency stop)</source>
        <translation>（急停）</translation>
    </message>
    <message>
        <source>(E-skin)</source>
        <translation>（电子皮肤）</translation>
    </message>
    <message>
        <source>Select robot</source>
        <translation>选择机器人</translation>
    </message>
    <message>
        <source>No robot is available</source>
        <translation>没有可用的机器人</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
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
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>SyncPage</name>
    <message>
        <source>Map/</source>
        <translation>地图/</translation>
    </message>
    <message>
        <source>Music/</source>
        <translation>音乐/</translation>
    </message>
    <message>
        <source>Video/</source>
        <translation>视频/</translation>
    </message>
    <message>
        <source>Pictures/</source>
        <translation>图片/</translation>
    </message>
    <message>
        <source>Ad/</source>
        <translation>广告/</translation>
    </message>
    <message>
        <source>Q&amp;A/</source>
        <translation>问答/</translation>
    </message>
    <message>
        <source>User/</source>
        <translation>用户/</translation>
    </message>
    <message>
        <source>Waiting for upload</source>
        <translation>等待上传</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>上传中</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>Process interrupted, are you sure you want to quit?</source>
        <translation>同步将被中断，确定要退出吗？</translation>
    </message>
    <message>
        <source>Sync files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>%1 has expired. Please re-sync.</source>
        <translation>%1 已过期，请重新同步。</translation>
    </message>
    <message>
        <source>Character %1 is not allowed.</source>
        <translation>不允许使用字符 %1。</translation>
    </message>
    <message>
        <source>No robot to sync to </source>
        <translation>没有可同步的机器人</translation>
    </message>
    <message>
        <source>Sync List</source>
        <translation>同步列表</translation>
    </message>
    <message>
        <source>Please select the files to sync</source>
        <translation>请选择要同步的文件</translation>
    </message>
    <message>
        <source>Sync to other robots </source>
        <translation>同步到其他机器人</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>继续</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Robot Name</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>No file in syncing </source>
        <translation>没有正在同步的文件</translation>
    </message>
    <message>
        <source>No Synced File </source>
        <translation>没有已同步的文件</translation>
    </message>
</context>
<context>
    <name>SyncWork</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1
Failed to connect the robot</source>
        <translation>%1
连接机器人失败</translation>
    </message>
    <message>
        <source>%1
Unmatched company name</source>
        <translation>%1
企业名称不匹配</translation>
    </message>
    <message>
        <source>Sync Files</source>
        <translation>同步文件</translation>
    </message>
    <message>
        <source>Failed to open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>%1
The map format is not compatible with the robot. Please change another map</source>
        <translation>%1
地图格式与机器人不兼容，请更换其他地图</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Robot %1 is unavailable.</source>
        <translation>机器人 %1 不可用。</translation>
    </message>
</context>
<context>
    <name>SyncingItem</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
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
        <translation>播报内容</translation>
    </message>
    <message>
        <source>Please input</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动作</translation>
    </message>
</context>
<context>
    <name>TalkDialog</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Please enter ...</source>
        <translation>请输入...</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超过10个字符</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>The title can&apos;t be empty</source>
        <translation>标题不能为空</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty </source>
        <translation>内容不能为空</translation>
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
        <translation>复制问答</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>No more than 30 characters</source>
        <translation>不超过30个字符</translation>
    </message>
    <message>
        <source>No more than 10 characters</source>
        <translation>不超过10个字符</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>副本</translation>
    </message>
    <message>
        <source>Add Motion</source>
        <translation>添加动作</translation>
    </message>
    <message>
        <source>No more than 10 motions!</source>
        <translation>动作不能超过10个！</translation>
    </message>
    <message>
        <source>Add command</source>
        <translation>添加语音指令</translation>
    </message>
    <message>
        <source>No more than 10 commands!</source>
        <translation>语音指令不能超过10条！</translation>
    </message>
    <message>
        <source>Add tts</source>
        <translation>添加播报内容</translation>
    </message>
    <message>
        <source>No more than 10 ttses!</source>
        <translation>播报内容不能超过10条！</translation>
    </message>
    <message>
        <source>Choose Files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Special characters %1 is not allowed</source>
        <translation>不允许使用特殊字符 %1</translation>
    </message>
    <message>
        <source>The picture size is over 1M</source>
        <translation>图片大小超过1M</translation>
    </message>
    <message>
        <source>Please enter the title</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <source>The Q&amp;A name already exists</source>
        <translation>问答名称已存在</translation>
    </message>
    <message>
        <source>Command/Tts cannot be empty</source>
        <translation>语音指令/播报内容不能为空</translation>
    </message>
    <message>
        <source>Command cannot be empty</source>
        <translation>语音指令不能为空</translation>
    </message>
    <message>
        <source>Tts cannot be empty</source>
        <translation>播报内容不能为空</translation>
    </message>
    <message>
        <source>Repeat command</source>
        <translation>语音指令重复</translation>
    </message>
    <message>
        <source>The command length is at least 2</source>
        <translation>语音指令至少2个字符</translation>
    </message>
    <message>
        <source>The tts length is at least 2</source>
        <translation>播报内容至少2个字符</translation>
    </message>
    <message>
        <source>Picture error. Please replace it.</source>
        <translation>图片错误，请更换。</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Do you want to save the edit?</source>
        <translation>是否保存编辑？</translation>
    </message>
    <message>
        <source>Select Picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>files(*.jpg *.png *.bmp *.jpeg)</source>
        <translation>文件(*.jpg *.png *.bmp *.jpeg)</translation>
    </message>
    <message>
        <source>Q&amp;A Name</source>
        <translation>问答名称</translation>
    </message>
    <message>
        <source>Please Enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>face:</source>
        <translation>表情：</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>语音指令</translation>
    </message>
    <message>
        <source>2-100 characters</source>
        <translation>2-100个字符</translation>
    </message>
    <message>
        <source>2-30 characters</source>
        <translation>2-30个字符</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播报内容</translation>
    </message>
    <message>
        <source>2-600 characters</source>
        <translation>2-600个字符</translation>
    </message>
    <message>
        <source>2-300 characters</source>
        <translation>2-300个字符</translation>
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
        <source>Unable to save the data</source>
        <translation>无法保存数据</translation>
    </message>
</context>
<context>
    <name>TalkList</name>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation>复制到自定义区</translation>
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
        <translation>重新获取数据</translation>
    </message>
    <message>
        <source>Delete local q&amp;a</source>
        <translation>删除本地问答</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this q&amp;a?</source>
        <translation>确定要删除该问答吗？</translation>
    </message>
    <message>
        <source>Delete local Q&amp;A</source>
        <translation>删除本地问答</translation>
    </message>
    <message>
        <source>Please select the local Q&amp;A  to delete</source>
        <translation>请选择要删除的本地问答</translation>
    </message>
    <message>
        <source>Please select the local q&amp;a to delete</source>
        <translation>请选择要删除的本地问答</translation>
    </message>
    <message>
        <source>Are you sure to delete this %1 local Q&amp;A?</source>
        <translation>确定要删除这%1条本地问答吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this %1 local q&amp;a?</source>
        <translation>确定要删除这%1条本地问答吗？</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create copy</source>
        <translation>创建副本</translation>
    </message>
    <message>
        <source>Copy to custom area</source>
        <translation>复制到自定义区</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Q&amp;A name &lt;</source>
        <translation>问答名称 &lt;</translation>
    </message>
    <message>
        <source>&gt; has existed, replace it or not?</source>
        <translation>&gt; 已存在，是否替换？</translation>
    </message>
    <message>
        <source>Copying</source>
        <translation>正在复制</translation>
    </message>
    <message>
        <source>Please select the robot Q&amp;A you want to copy</source>
        <translation>请选择要复制的机器人问答</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>正在导入</translation>
    </message>
    <message>
        <source>The Q&amp;A name &quot;</source>
        <translation>问答名称“</translation>
    </message>
    <message>
        <source>&quot; exists,replace it or not?</source>
        <translation>”已存在，是否替换？</translation>
    </message>
    <message>
        <source>Successfully import/copy Q&amp;A</source>
        <translation>问答导入/复制成功</translation>
    </message>
    <message>
        <source>(%1 rows skipped, %2 cells left empty)</source>
        <translation>（跳过%1行，清空%2个单元格）</translation>
    </message>
    <message>
        <source>Failed to resolve Excel file:</source>
        <translation>解析Excel文件失败：</translation>
    </message>
    <message>
        <source>Failed to check Q&amp;A name:</source>
        <translation>检查问答名称失败：</translation>
    </message>
    <message>
        <source>Failed to save Q&amp;A data</source>
        <translation>保存问答数据失败</translation>
    </message>
    <message>
        <source>Sync local q&amp;a</source>
        <translation>同步本地问答</translation>
    </message>
    <message>
        <source>Please select a local q&amp;a before sync</source>
        <translation>同步前请选择本地问答</translation>
    </message>
    <message>
        <source>exceed the max limit, unable to synchronize</source>
        <translation>超过最大数量，无法同步</translation>
    </message>
    <message>
        <source>Command conflict, sync failed</source>
        <translation>语音指令冲突，同步失败</translation>
    </message>
    <message>
        <source>Number of conflicts:</source>
        <translation>冲突数量：</translation>
    </message>
    <message>
        <source>conflict details &lt;p&gt;</source>
        <translation>冲突详情 &lt;p&gt;</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>robot side</source>
        <translation>机器人端</translation>
    </message>
    <message>
        <source>Hint: All Q&amp;A data on the robot will be synced as default</source>
        <translation>提示：机器人端的所有问答数据将默认同步</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Copy failed</source>
        <translation>复制失败</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>模板已保存：%1</translation>
    </message>
    <message>
        <source>%1 already exists, replace it or not?</source>
        <translation>%1 已存在，是否替换？</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Failed to save the template</source>
        <translation>模板保存失败</translation>
    </message>
    <message>
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
</context>
<context>
    <name>TalkNode</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>下载中...</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>语音指令</translation>
    </message>
    <message>
        <source>Tts</source>
        <translation>播报内容</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>动作</translation>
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
        <translation>共%1个</translation>
    </message>
    <message>
        <source>NO.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Delete this quick chat?</source>
        <translation>删除此快捷对话？</translation>
    </message>
</context>
<context>
    <name>TalkPictureCopy</name>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
</context>
<context>
    <name>TimeSelectButton</name>
    <message>
        <source>Choose</source>
        <translation>请选择</translation>
    </message>
</context>
<context>
    <name>TimerAdChooser</name>
    <message>
        <source>Select Ad</source>
        <translation>选择广告</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>音乐列表</translation>
    </message>
    <message>
        <source>Video List</source>
        <translation>视频列表</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>AD List</source>
        <translation>广告列表</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Robot will get location automatically after auto-startup on a charging pile. You could select working mode on the robot side, and robot will start working.</source>
        <translation>机器人在充电桩上自动开机后会自动定位。您可以在机器人端选择工作模式，机器人随后开始工作。</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>List loop</source>
        <translation>列表循环</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>确定删除吗？</translation>
    </message>
</context>
<context>
    <name>TimerPicker</name>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Play Video</source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>跳舞</translation>
    </message>
    <message>
        <source>Display Ads</source>
        <translation>播放广告</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>充电</translation>
    </message>
    <message>
        <source>Start up</source>
        <translation>开机</translation>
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
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tourism</source>
        <translation>导览</translation>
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
        <translation>名称</translation>
    </message>
    <message>
        <source>Intro. </source>
        <translation>介绍</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>起点</translation>
    </message>
    <message>
        <source>Destination </source>
        <translation>终点</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Edit the location</source>
        <translation>编辑地点</translation>
    </message>
    <message>
        <source>Delete the Location</source>
        <translation>删除地点</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this location?</source>
        <translation>确定要删除该地点吗？</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>置顶</translation>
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
        <translation>删除路线</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1?</source>
        <translation>确定要删除 %1 吗？</translation>
    </message>
    <message>
        <source>Return:</source>
        <translation>返回：</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>请选择</translation>
    </message>
    <message>
        <source>Add a location</source>
        <translation>添加地点</translation>
    </message>
</context>
<context>
    <name>TypicalSettingFunc</name>
    <message>
        <source>File missing or unreadable: %1</source>
        <translation>文件缺失或无法读取：%1</translation>
    </message>
    <message>
        <source>The package file cannot be written</source>
        <translation>无法写入数据包文件</translation>
    </message>
    <message>
        <source>The advertisement no longer exists</source>
        <translation>广告已不存在</translation>
    </message>
    <message>
        <source>It is not allowed to set emoji separately</source>
        <translation>不允许单独设置表情</translation>
    </message>
    <message>
        <source>The picture data is wrong. Please replace it</source>
        <translation>图片数据错误，请更换</translation>
    </message>
    <message>
        <source>Please set the display duration</source>
        <translation>请设置显示时长</translation>
    </message>
    <message>
        <source>The name cannot be null</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <source>The advertsing name already exists</source>
        <translation>广告名称已存在</translation>
    </message>
    <message>
        <source>Pic delay cannot be empty</source>
        <translation>图片延时不能为空</translation>
    </message>
    <message>
        <source>Can&apos;t delete
</source>
        <translation>无法删除
</translation>
    </message>
    <message>
        <source>The QAs are not synchronized:
</source>
        <translation>以下问答未同步：
</translation>
    </message>
    <message>
        <source>Command conflicted</source>
        <translation>指令冲突</translation>
    </message>
</context>
<context>
    <name>TypicalSettingPage</name>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Plan %1</source>
        <translation>方案%1</translation>
    </message>
    <message>
        <source>Set individual as default</source>
        <translation>单人默认</translation>
    </message>
    <message>
        <source>Set Multi-peaple as Default</source>
        <translation>多人默认</translation>
    </message>
    <message>
        <source>Stranger/</source>
        <translation>陌生人/</translation>
    </message>
    <message>
        <source>Visitor/</source>
        <translation>访客/</translation>
    </message>
    <message>
        <source>Admin/</source>
        <translation>管理员/</translation>
    </message>
    <message>
        <source>Super Admin/</source>
        <translation>超级管理员/</translation>
    </message>
    <message>
        <source>Exit the timer edit</source>
        <translation>退出定时编辑</translation>
    </message>
    <message>
        <source>Save the current timer change</source>
        <translation>是否保存当前的定时修改？</translation>
    </message>
    <message>
        <source>Greeting mode setting</source>
        <translation>迎宾模式设置</translation>
    </message>
    <message>
        <source>Ads setting</source>
        <translation>广告设置</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时</translation>
    </message>
    <message>
        <source>Local Q&amp;A</source>
        <translation>本地问答</translation>
    </message>
</context>
<context>
    <name>UserContent</name>
    <message>
        <source>Loading users&apos; profile</source>
        <translation>正在加载用户资料</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>No robot. Please link a robot first</source>
        <translation>没有机器人，请先绑定机器人</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>无法保存数据</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>%1 in total</source>
        <translation>共%1个</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>已选%1个</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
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
        <translation>没有用户</translation>
    </message>
    <message>
        <source>Users </source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Timeout! Are you sure you want to re-load?</source>
        <translation>超时！确定要重新加载吗？</translation>
    </message>
</context>
<context>
    <name>UserEdit</name>
    <message>
        <source>No more than 100 characters </source>
        <translation>不超过100个字符</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Please enter the name</source>
        <translation>请输入姓名</translation>
    </message>
    <message>
        <source>No more than 8 characters </source>
        <translation>不超过8个字符</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Please enter</source>
        <translation>请输入</translation>
    </message>
    <message>
        <source>No more than 5 characters </source>
        <translation>不超过5个字符</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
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
        <translation>备注</translation>
    </message>
    <message>
        <source>Please enter...</source>
        <translation>请输入...</translation>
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
    <name>UserEmotions</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>You haven&apos;t created any customized emotional models </source>
        <translation>您还没有创建任何自定义情感模型</translation>
    </message>
    <message>
        <source>Create Now !</source>
        <translation>立即创建！</translation>
    </message>
</context>
<context>
    <name>UserInfo</name>
    <message>
        <source>Users profile</source>
        <translation>用户资料</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>性别</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>身份</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>Super Admin</source>
        <translation>超级管理员</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <source>Visitor</source>
        <translation>访客</translation>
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
        <translation>详情</translation>
    </message>
    <message>
        <source>Edit the profile </source>
        <translation>编辑资料</translation>
    </message>
    <message>
        <source>Sync to robots </source>
        <translation>同步到机器人</translation>
    </message>
</context>
<context>
    <name>VideoNode</name>
    <message>
        <source>Unmatched company name</source>
        <translation>公司名称不匹配</translation>
    </message>
    <message>
        <source>Arm action off. Chatting&amp;dancing disabled</source>
        <translation>手臂动作已关闭，聊天和跳舞不可用</translation>
    </message>
    <message>
        <source>The CCTV has been turned off </source>
        <translation>监控已关闭</translation>
    </message>
    <message>
        <source>The robot has gone offline</source>
        <translation>机器人已离线</translation>
    </message>
    <message>
        <source>Robot is upgrading</source>
        <translation>机器人正在升级</translation>
    </message>
    <message>
        <source>Robot is at emergency stop</source>
        <translation>机器人处于急停状态</translation>
    </message>
    <message>
        <source>The chassis at emergency stop</source>
        <translation>底盘处于急停状态</translation>
    </message>
    <message>
        <source>The robot is occupied </source>
        <translation>机器人已被占用</translation>
    </message>
    <message>
        <source>Unable to turn on the CCTV</source>
        <translation>无法打开监控</translation>
    </message>
    <message>
        <source>Turning on the CCTV</source>
        <translation>正在打开监控</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Switch to solo-control</source>
        <translation>切换到单独控制</translation>
    </message>
    <message>
        <source>Turn off the CCTV</source>
        <translation>关闭监控</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Getting robot&apos;s motion settings failed</source>
        <translation>获取机器人运动设置失败</translation>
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
        <translation>确定</translation>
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
        <translation>此页面未设置网址。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Hello, $name$. Welcome to here!</source>
        <translation>你好，$name$。欢迎光临！</translation>
    </message>
    <message>
        <source>Powering off</source>
        <translation>正在关机</translation>
    </message>
    <message>
        <source>Connect to network</source>
        <translation>正在连接网络</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Failed to connect to network.</source>
        <translation>网络连接失败。</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Getting local Q&amp;A</source>
        <translation>正在获取本地问答</translation>
    </message>
    <message>
        <source>communacation timeout</source>
        <translation>通信超时</translation>
    </message>
    <message>
        <source>The network is not available, please check your network Settings.</source>
        <translation>网络不可用，请检查网络设置。</translation>
    </message>
    <message>
        <source>Unable to connect the robot</source>
        <translation>无法连接机器人</translation>
    </message>
    <message>
        <source>Failed to get Q&amp;A data</source>
        <translation>获取问答数据失败</translation>
    </message>
    <message>
        <source>There is no Q&amp;A on this robot</source>
        <translation>该机器人上没有问答</translation>
    </message>
    <message>
        <source>The robot is synchronizing data, please try again later</source>
        <translation>机器人正在同步数据，请稍后再试</translation>
    </message>
    <message>
        <source>The robot is uploading data, please try again later</source>
        <translation>机器人正在上传数据，请稍后再试</translation>
    </message>
</context>
<context>
    <name>movra</name>
    <message>
        <source>Control video operation </source>
        <translation>视频通话操作</translation>
    </message>
    <message>
        <source>get robot status </source>
        <translation>获取机器人状态</translation>
    </message>
    <message>
        <source>disconnect robot </source>
        <translation>断开机器人连接</translation>
    </message>
    <message>
        <source>get video </source>
        <translation>获取视频</translation>
    </message>
    <message>
        <source>Get the Bounded robot </source>
        <translation>绑定机器人</translation>
    </message>
    <message>
        <source>Get the unbound robot </source>
        <translation>解绑机器人</translation>
    </message>
    <message>
        <source>Get the connected robot </source>
        <translation>连接机器人</translation>
    </message>
    <message>
        <source>get dance list </source>
        <translation>获取舞蹈列表</translation>
    </message>
    <message>
        <source>Start dancing </source>
        <translation>开始跳舞</translation>
    </message>
    <message>
        <source>Stop dancing </source>
        <translation>停止跳舞</translation>
    </message>
    <message>
        <source>get music list</source>
        <translation>获取音乐列表</translation>
    </message>
    <message>
        <source>play music</source>
        <translation>播放音乐</translation>
    </message>
    <message>
        <source>Stop playing music </source>
        <translation>停止播放音乐</translation>
    </message>
    <message>
        <source>Pause </source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Restart playing music </source>
        <translation>继续播放音乐</translation>
    </message>
    <message>
        <source>get video list </source>
        <translation>获取视频列表</translation>
    </message>
    <message>
        <source>play video </source>
        <translation>播放视频</translation>
    </message>
    <message>
        <source>Stop playing video </source>
        <translation>停止播放视频</translation>
    </message>
    <message>
        <source>Restart playing video</source>
        <translation>继续播放视频</translation>
    </message>
    <message>
        <source>change volume </source>
        <translation>调整音量</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Unable to save the data</source>
        <translation>无法保存数据</translation>
    </message>
</context>
</TS>
